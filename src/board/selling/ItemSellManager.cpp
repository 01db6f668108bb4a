/*
 * Answers a slot's request for actions with at most one button, SELL, TRASH or UNDO, and carries
 * out its press. OnGetSlotActions picks the button, after MayRemove has held back the teapots and
 * sources that must stay. Remove notes the item and its slot before destroying the item, and a
 * later request for that slot turns those two fields into UNDO. Selecting another slot, or finding
 * a new item on the emptied one, clears them through Forget.
 */
#include "board/selling/ItemSellManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "board/merge/BoardMergeManager.h"
#include "board/sources/RechargeableSource.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/accessors/Level.h"
#include "events/accessors/Resource.h"
#include "events/records/ItemEvents.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/ItemManager.h"
#include "shell/flights/ItemAnimator.h"

namespace BoardManagement::inline Core {
namespace {

using AssetManagement::RuntimeDatabase;
using LevelProgression::Level;
using ResourceManagement::Resource;
using ResourceManagement::ResourceType;
using Shop::ItemAnimator;

/// Selling and trashing share their hint, so only the first of them to be shown has it.
constexpr int kRemoveTutorialId = 10;
constexpr int kUndoTutorialId = 60;
constexpr const char* kTrashHint = "You can get rid of this item in order to clear some space. Try it now!";
constexpr const char* kUndoHint = "You can always undo what you did and get your item back!";

enum TeapotStatus { kNoTopTeapot = 0, kOneTopTeapot = 1 };

// The tutorial id is set even without a hint; the hand, the focus and the text come only with one.
SlotAction WithHint(SlotAction action, bool withHint, std::string text, int tutorialId) {
    action.TutorialId = tutorialId;
    if (!withHint) return action;
    action.TutorialHand = true;
    action.TutorialFocus = true;
    action.TutorialText = std::move(text);
    return action;
}

}  // namespace

void ItemSellManager::Describe(TypeInfo<ItemSellManager>& /*type*/) {}

// With a minimum level of 3, level 3 gives 1, level 4 gives 2 and level 6 gives 1 << 3 = 8.
// Capping the shift at 30 keeps the result within a 32-bit int.
int ItemSellManager::SellPrice(int itemLevel) {
    const int steps = itemLevel - kMinSellLevel;
    return steps <= 0 ? 1 : 1 << std::min(steps, 30);
}

void ItemSellManager::OnCreate() {
    GEM::AddListener(Bind<&ItemSellManager::OnGetSlotActions>(this), Priority::Normal, Channel::kGame);
    // Ahead of the info panel, which asks for the actions of the new selection.
    GEM::AddListener(Bind<&ItemSellManager::OnSelectSlot>(this), Priority::High, Channel::kBoard);
}

// A selection of no slot also ends the chance to undo.
void ItemSellManager::OnSelectSlot(SelectSlotEvent& evt) {
    // The removal itself has the emptied slot selected again, which keeps the undo.
    if (evt.slot && evt.slot == m_SoldSlot) return;
    Forget();
}

void ItemSellManager::Forget() {
    m_SoldItem = nullptr;
    m_SoldSlot = nullptr;
}

void ItemSellManager::OnGetSlotActions(GetSlotActionsEvent& evt) {
    const Ref<BoardSlot> slot = evt.Slot;
    if (!slot || !evt.SlotActions) return;
    // A player below the minimum level still gets the buttons, just without their hints.
    const bool withHint = Level::Current() >= kMinPlayerLevel;

    // A spawn or a claimed reward may land on the emptied slot while it is still selected; the sale is then final.
    if (slot == m_SoldSlot && slot->HasItem()) Forget();
    // The emptied slot has no item to sell or trash, so the undo is all it can offer.
    if (slot == m_SoldSlot) {
        if (m_SoldItem) evt.SlotActions->push_back(UndoAction(withHint));
        return;
    }
    const auto item = slot->GetItem();
    if (!item || !MayRemove(*item)) return;

    const auto chain = AssetManagement::Chain(AssetManagement::Original(item->Template()));
    const bool teapot = chain && chain->id == BoardMergeManager::kTeapotChainId;
    // Level alone decides between the two ways out: an item below the minimum that can't be
    // trashed gets no button, even if it could be sold.
    if (item->Level() < kMinSellLevel) {
        if (item->CanBeTrashed()) evt.SlotActions->push_back(TrashAction(slot, withHint));
        return;
    }
    // A teapot-chain item is sold whatever its components say.
    if (!teapot && !item->CanBeSold()) return;
    // Remove pays out this field and Undo takes it back, while the label shows the value passed on
    // here, so both have to come from the same request.
    m_SellPrice = SellPrice(item->Level());
    evt.SlotActions->push_back(SellAction(slot, m_SellPrice, withHint));
}

// Items without a chain, and those of a chain that is neither the teapots' nor a source's, may go
// freely.
bool ItemSellManager::MayRemove(const ItemInstance& item) const {
    const auto chain = AssetManagement::Chain(AssetManagement::Original(item.Template()));
    if (!chain) return true;
    if (chain->id == BoardMergeManager::kTeapotChainId) {
        // With no top-level teapot on the board every teapot-chain item stays. With one, the lower
        // levels may go but the top one stays; with two or more, any may go.
        const int status = BoardMergeManager::Instance()->CheckTeapotStatus();
        if (status == kNoTopTeapot) return false;
        return !(status == kOneTopTeapot && item.Level() >= AssetManagement::MaxLevel(chain));
    }
    if (!AssetManagement::IsSourceChain(chain)) return true;
    if (Level::Current() < kMinPlayerLevel) return false;
    // A source that is still recharging stays until it is active again.
    if (const auto recharging = item.GetComponent<RechargeableSource>(); recharging && !recharging->IsActive()) {
        return false;
    }
    // The comparison is strict: if level 5 is the highest unlocked, a level 4 source may go and a
    // level 5 one stays.
    return item.Level() < AssetManagement::MaxUnlockedLevel(chain);
}

SlotAction ItemSellManager::SellAction(Ref<BoardSlot> slot, int price, bool withHint) {
    SlotAction action{
        .Id = SlotAction::kSell,
        .Name = fmt::format("SELL {}", price),
        .Icon = RuntimeDatabase::Instance()->GoldSprite(),
        .Action = {this, [this, slot] { Remove(slot, true); }},
    };
    return WithHint(std::move(action), withHint,
                    fmt::format("This item can be sold for {} gold{}. Try it now!", price, price > 1 ? "s" : ""),
                    kRemoveTutorialId);
}

SlotAction ItemSellManager::TrashAction(Ref<BoardSlot> slot, bool withHint) {
    SlotAction action{
        .Id = SlotAction::kTrash,
        .Name = "TRASH",
        .Icon = RuntimeDatabase::Instance()->TrashIcon(),
        .Action = {this, [this, slot] { Remove(slot, false); }},
    };
    return WithHint(std::move(action), withHint, kTrashHint, kRemoveTutorialId);
}

SlotAction ItemSellManager::UndoAction(bool withHint) {
    const auto& database = *RuntimeDatabase::Instance();
    SlotAction action{
        .Id = SlotAction::kUndoSell,
        .Name = "UNDO",
        .Icon = m_WasSold ? database.GoldSprite() : database.TrashIcon(),
        .Action = {this, [this] { Undo(); }},
    };
    return WithHint(std::move(action), withHint, kUndoHint, kUndoTutorialId);
}

void ItemSellManager::Remove(Ref<BoardSlot> slot, bool sold) {
    const auto item = slot ? slot->GetItem() : nullptr;
    // The button belongs to a selection that has changed under it.
    if (!item) return;
    // These fields are set before the item is destroyed because the selection that the removal
    // causes is compared with m_SoldSlot. Set later, they would miss it and Forget would run
    // first.
    m_WasSold = sold;
    m_SoldSlot = slot;
    m_SoldItem = item;
    ItemManager::DestroyItem(item);
    if (sold) {
        Resource::Earn(ResourceType::Gold, m_SellPrice);
        ItemAnimator::MoveResourceFromToBar(ResourceType::Gold, slot->GetScreenPosition());
    }
    SellItemEvent::Get(sold).SendGlobal();
}

void ItemSellManager::Undo() {
    // Both fields are emptied before anything else, so a second press finds nothing to bring back
    // and can't take the gold twice.
    const auto item = std::exchange(m_SoldItem, nullptr);
    const Ref<BoardSlot> slot = std::exchange(m_SoldSlot, nullptr);
    if (!item || !slot || slot->HasItem()) return;
    ItemManager::CreateItemSerialize(slot, item);
    // The item is back whether or not the gold can still be paid.
    if (m_WasSold) Resource::TrySpend(ResourceType::Gold, m_SellPrice);
}

}  // namespace BoardManagement::inline Core
