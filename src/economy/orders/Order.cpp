/*
 * Saves, reads, checks, copies and prints the orders and their lines. A record goes in through
 * Deserialize, which turns each line's template id back into a template, and comes out through
 * Serialize, which writes the id again. What an order gathers on the board never reaches a record.
 * IsValid is the gate between the two: Copy and ToString go through the lines without a null
 * check, so lists are cleaned or checked before their orders are used.
 */
#include "economy/orders/Order.h"

#include <algorithm>
#include <string_view>

#include "engine/content/TypeInfo.h"
#include "items/database/RuntimeDatabase.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/templates/DesignerMarks.h"

namespace Orders {
namespace {

using AssetManagement::RuntimeDatabase;

constexpr std::string_view kCheckpoint = "checkpoint";
constexpr std::string_view kLevelPrerequisite = "levelPrerequisite";
constexpr std::string_view kRewardGold = "rewardGold";
constexpr std::string_view kRewardItem = "rewardItem";
constexpr std::string_view kItems = "items";
constexpr std::string_view kCount = "count";
constexpr std::string_view kTemplateId = "m_TemplateId";

}  // namespace

void OrderItem::Describe(TypeInfo<OrderItem>& type) {
    type.Field("template", &OrderItem::itemTemplate);
    type.Field("count", &OrderItem::count);
}

void OrderItem::Serialize(JsonWriter& writer) const {
    writer.BeginObject();
    writer.Member(kCount, count);
    // The live template decides the id, so a line whose template was swapped is saved as the new
    // kind even while m_TemplateId still holds the old one.
    writer.Member(kTemplateId, itemTemplate ? itemTemplate->id : m_TemplateId);
    writer.EndObject();
}

void OrderItem::Deserialize(const JsonValue& object) {
    object.ReadMember(kCount, count);
    object.ReadMember(kTemplateId, m_TemplateId);
    itemTemplate = RuntimeDatabase::Instance()->GetItemTemplate(m_TemplateId);
    // Candidates belong to the board as it stood before, so a line that has been read must be
    // matched anew.
    candidateInstances.reset();
}

void Order::Describe(TypeInfo<Order>& type) {
    using Shown = BoardManagement::ItemDesigner::ShowInDesignerAttribute;
    type.Field("checkpoint", &Order::checkpoint)
        .Add(Shown{"Checkpoint", "No new orders will be shown until a checkpoint order is completed"});
    type.Field("checkSpares", &Order::checkSpares)
        .Add(Shown{"Check Spares", "Checks the board for spare items and adds orders to the next batch"});
    type.Field("levelPrerequisite", &Order::levelPrerequisite)
        .Add(Shown{"Level Prerequisite", "Minimum level requirement for this order to be visible"});
    type.Field("loopStart", &Order::loopStart).Add(Shown{"Loop Start"});
    type.Field("loopEnd", &Order::loopEnd).Add(Shown{"Loop End"});
    type.Field("items", &Order::items).Add(Shown{"Order Items", "Items needed by the order"});
    // The blanks at the ends are the designer's.
    type.Field("rewardGold", &Order::rewardGold).Add(Shown{"Reward Gold", "This much gold will be given as reward. "});
    type.Field("rewardItem", &Order::rewardItem).Add(Shown{"Reward Item", "Item will be given as reward. "});
}

bool Order::IsValid() const {
    if (items.empty() || items.size() > kMaxItems) return false;
    // A line can be null or lack its template in authored data, so both are tested; one such line
    // makes the whole order invalid.
    return std::ranges::all_of(items, [](const auto& item) { return item && item->itemTemplate; });
}

std::shared_ptr<Order> Order::Copy() const {
    auto copy = std::make_shared<Order>();
    copy->checkpoint = checkpoint;
    copy->checkSpares = checkSpares;
    copy->levelPrerequisite = levelPrerequisite;
    copy->rewardGold = rewardGold;
    // The reward record is shared with the original and not cloned, so whoever hands it out must
    // make its own instance.
    copy->rewardItem = rewardItem;
    for (const auto& item : items) {
        // Each line is a new object, because the queue writes candidates into the lines, and two
        // orders sharing one would overwrite each other's matches.
        auto line = std::make_shared<OrderItem>();
        line->itemTemplate = item->itemTemplate;
        line->count = item->count;
        line->m_TemplateId = item->m_TemplateId;
        copy->items.push_back(std::move(line));
    }
    return copy;
}

void Order::Serialize(JsonWriter& writer) const {
    writer.BeginObject();
    writer.Member(kCheckpoint, checkpoint);
    writer.Member(kLevelPrerequisite, levelPrerequisite);
    writer.Member(kRewardGold, rewardGold);
    // Without a reward item the member is left out of the record altogether.
    if (rewardItem) {
        writer.Name(kRewardItem);
        JsonSerialization::Write(writer, *rewardItem);
    }
    writer.Name(kItems);
    JsonSerialization::Write(writer, items);
    writer.EndObject();
}

void Order::Deserialize(const JsonValue& object) {
    object.ReadMember(kCheckpoint, checkpoint);
    object.ReadMember(kLevelPrerequisite, levelPrerequisite);
    object.ReadMember(kRewardGold, rewardGold);
    JsonSerialization::ReadMember(object, kRewardItem, rewardItem);
    JsonSerialization::ReadMember(object, kItems, items);
}

std::string Order::ToString() const {
    std::string text = "Order: ";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += " + ";
        AssetManagement::FormatChainItemName(items[i]->itemTemplate, text);
    }
    text += "\nReward: ";
    if (HasRewardItem()) {
        AssetManagement::FormatChainItemName(rewardItem->Template(), text);
        // The joining sign stands only between two rewards: an item and 30 gold give "Cake 3 + 30
        // Gold", gold alone gives "30 Gold", and neither leaves the text after "Reward: " empty.
        if (rewardGold > 0) text += " + ";
    }
    if (rewardGold > 0) text += std::to_string(rewardGold) + " Gold";
    return text;
}

void OrderContainer::Describe(TypeInfo<OrderContainer>& type) {
    type.Field("orders", &OrderContainer::orders);
    type.Field("m_Use", &OrderContainer::m_Use);
}

void OrderContainer::CleanOrders() {
    // Removing an order shifts the positions of those behind it, so any index into the list has to
    // be worked out after this.
    std::erase_if(orders, [](const std::shared_ptr<Order>& order) { return !order || !order->IsValid(); });
}

}  // namespace Orders
