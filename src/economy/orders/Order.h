#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "events/saving/JsonSerialization.h"
#include "items/instance/ItemInstance.h"

namespace Orders {

using BoardManagement::ItemInstance;
using BoardManagement::ItemTemplate;

/// One line of a customer's order: a kind of item and how many of it.
class OrderItem final : public IJsonSerializable {
public:
    static void Describe(TypeInfo<OrderItem>& type);

    /// A whole object: {"count", "m_TemplateId"}.
    void Serialize(JsonWriter& writer) const override;
    /// Throws `std::out_of_range` for a template that the database does not hold, which fails the whole list.
    void Deserialize(const JsonValue& object) override;

    // NOLINTBEGIN(readability-identifier-naming): the fields are named as they are authored and saved.

    /// Authored as "template". Board items match it by id.
    Ref<ItemTemplate> itemTemplate;
    int32_t count = 1;
    /// As read from a record.
    int32_t m_TemplateId = -1;
    /// The board items that satisfy this line now, in slot order; none while too few stand on the board. The order
    /// queue keeps it, and it is never saved.
    std::optional<std::vector<std::shared_ptr<ItemInstance>>> candidateInstances;

    // NOLINTEND(readability-identifier-naming)
};

/// A customer's order: one to three lines of board items, and what their delivery pays. Orders are told apart by
/// identity everywhere, so a copy is another order.
class Order final : public IJsonSerializable {
public:
    /// The most lines that a valid order has.
    static constexpr size_t kMaxItems = 3;

    static void Describe(TypeInfo<Order>& type);

    /// Whether it asks for one to three lines, each of a template.
    bool IsValid() const;
    /// Whether delivering it puts an item into the inbox: a reward record without a template pays none.
    bool HasRewardItem() const { return rewardItem && rewardItem->Template(); }
    /// A new order of the same lines and rewards, without candidates and without loop marks.
    std::shared_ptr<Order> Copy() const;

    /// Its loop marks are not written: a list read back never repeats.
    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    /// "Order: Coffee 2 + Tea 1\nReward: Cake 3 + 30 Gold", for the log.
    std::string ToString() const;

    // NOLINTBEGIN(readability-identifier-naming): the fields are named as they are authored and saved.

    /// While it stands in the queue, nothing more enters it; its delivery brings a bonus order.
    bool checkpoint = false;
    /// An authored mark that the item designer shows; nothing in the game reads it, and it is not saved.
    bool checkSpares = false;
    /// The player level that it waits for; -1 for none.
    int32_t levelPrerequisite = -1;
    /// Authored marks of the stretch of the designed list that repeats once the list is used up.
    bool loopStart = false;
    bool loopEnd = false;
    std::vector<std::shared_ptr<OrderItem>> items;
    /// Paid when above 0.
    int32_t rewardGold = 0;
    std::shared_ptr<ItemInstance> rewardItem;

    // NOLINTEND(readability-identifier-naming)
};

/// A list of orders designed in the order that the player meets them, one for new players and one for those who
/// played before the list existed.
class OrderContainer final : public DataAsset {
public:
    static void Describe(TypeInfo<OrderContainer>& type);

    /// -1 while it is switched off, so that no designed order is ever taken.
    int Count() const { return m_Use ? static_cast<int>(orders.size()) : -1; }
    /// Keeps only the valid orders, in their order.
    void CleanOrders();

    // NOLINTBEGIN(readability-identifier-naming): the fields are named as they are authored.
    std::vector<std::shared_ptr<Order>> orders;
    bool m_Use = true;
    // NOLINTEND(readability-identifier-naming)
};

}  // namespace Orders
