/*
 * Builds the developer menu of one slot as a list of named actions, and carries those actions out
 * through the item manager and board events. The top list is made from the slot's present state,
 * while the entries with further choices build and show a second list only when they are chosen.
 * The actions hold the slot and often the item that stood there when their list was built, so each
 * must allow for changes made in between.
 */
#include "board/developer/ContextMenuActionPopulator.h"

#include <memory>
#include <string>
#include <utility>

#include "board/core/Board.h"
#include "board/core/BoardGridManager.h"
#include "board/designer/ItemDesignerUtility.h"
#include "board/sources/RechargeableSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/ClassName.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "events/records/BoardEvents.h"
#include "framework/steps/Conditional.h"
#include "items/database/RuntimeDatabase.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/ItemManager.h"

namespace BoardManagement {
namespace {

using AssetManagement::RuntimeDatabase;
using ContextMenu::ContextMenuItem;
using ContextMenu::ContextMenuManager;
using ItemDesigner::ItemDesignerUtility;
using Item = std::shared_ptr<ItemInstance>;

struct BoardColor {
    const char* label;
    Color color;
};

constexpr BoardColor kBoardColors[] = {
    {"Default", {1, 1, 1, 1}},
    {"Green", {0, 1, 0, 1}},
    {"Blue", {0, 0, 1, 1}},
    {"Red", {1, 0, 0, 1}},
    {"Migraine Mode", {0.5F, 0.5F, 0.5F, 1}},
};

void Show(const std::vector<ContextMenuItem>& items) {
    ContextMenuManager::Instance()->Show(items);
}

/// Each copy goes to the main board's free slot nearest to the pressed one, until there is none.
void Duplicate(Ref<BoardSlot> slot, const Item& item, int copies) {
    for (int i = 0; i < copies; ++i) {
        // The inner block lets go of the request before the copy is created and carries out only
        // the slot that it found. Each round asks again, as the copy before it has taken a slot.
        Ref<BoardSlot> free;
        {
            const auto request = RequestEmptySlotEvent::Get(slot).SendGlobal(Channel::kBoard);
            // A full board ends the run early, and the copies made so far stay.
            if (request->result != EventResult::Success) return;
            free = request->emptySlot;
        }
        ItemManager::CreateItemSerialize(free, item);
    }
}

std::vector<ContextMenuItem> CountList(Ref<BoardSlot> slot, const Item& item) {
    std::vector<ContextMenuItem> items;
    for (int copies = 1; copies <= ContextMenuActionPopulator::kMostCopies; ++copies) {
        // The number is captured by value, so each entry keeps its own count from 1 to 10 after
        // the loop has moved on.
        items.push_back({std::to_string(copies), {slot, [slot, item, copies] { Duplicate(slot, item, copies); }}});
    }
    return items;
}

std::vector<ContextMenuItem> TemplateList(Ref<BoardSlot> slot) {
    std::vector<ContextMenuItem> items;
    for (const Ref<ItemTemplate> itemTemplate : RuntimeDatabase::Instance()->GetItemTemplates()) {
        items.push_back({itemTemplate->visibleName, {slot, [slot, itemTemplate] {
                                                         // The slot is read when the entry is chosen, not
                                                         // when the list is built, so whatever stands there
                                                         // by then is replaced. The old item goes first to
                                                         // free the slot for the new one.
                                                         if (const Item old = slot->GetItem()) {
                                                             ItemManager::DestroyItem(old);
                                                         }
                                                         ItemManager::CreateItem(slot, itemTemplate);
                                                     }}});
    }
    return items;
}

std::vector<ContextMenuItem> AddableComponents(Ref<BoardSlot> slot, const Item& item) {
    std::vector<ContextMenuItem> items;
    // This overload leaves out exact classes that the item has already and does not look at
    // component groups.
    for (const Type* type : ItemDesignerUtility::GetAvailableComponentTypes(item->Components())) {
        items.push_back({Engine::SimpleClassName(type->Id()), {slot, [item, type] { item->AddComponent(*type); }}});
    }
    return items;
}

std::vector<ContextMenuItem> RemovableComponents(Ref<BoardSlot> slot, const Item& item) {
    std::vector<ContextMenuItem> items;
    for (const auto& component : item->Components()) {
        // The action keeps the registered class and not the component, so it does not depend on
        // the component object still being there when the entry is chosen.
        const Type* type = &Engine::TypeRegistry::Get().Of(*component);
        items.push_back({Engine::SimpleClassName(type->Id()), {slot, [item, type] { item->RemoveComponent(*type); }}});
    }
    return items;
}

/// A fresh item of the database's template, with none of the saved state of the one that it replaces.
void Reset(Ref<BoardSlot> slot, const Item& item) {
    // The template is looked up before the item is destroyed, and the delayed action captures only
    // it and the slot, not the old item.
    const Ref<ItemTemplate> original = AssetManagement::Original(item->Template());
    ItemManager::DestroyItem(item);
    Conditional::WaitFrames(ContextMenuActionPopulator::kResetFrames)
        .Do({slot, [slot, original] {
                 // Whatever came in meanwhile stays, and the fresh item takes the nearest free slot.
                 Ref<BoardSlot> target = slot;
                 if (slot->HasItem()) {
                     // The search runs on the slot's own channel, so an item reset on another
                     // board stays on that board, whereas `Duplicate` names the main board's
                     // channel.
                     const auto request = RequestEmptySlotEvent::Get(slot).SendGlobal(slot->EventChannel());
                     if (request->result != EventResult::Success) {
                         Log::Warning("Slot {} was taken while its item was being reset, and its board is full",
                                      slot->GetIndex());
                         return;
                     }
                     target = request->emptySlot;
                 }
                 ItemManager::CreateItem(target, original);
             }});
}

// The component is looked up again when the entry is chosen, since it may have been removed or
// detached after the menu was built.
void Deplete(const Item& item) {
    const auto source = item->GetComponent<RechargeableSource>();
    if (source && source->IsAttached()) source->Deplete();
}

void LogRecord(const Item& item) {
    // The menu offers this entry on an empty slot too, where there is nothing to write.
    if (!item) return;
    try {
        Log::Message("{}", JsonSerialization::Serialize(*item));
    } catch (const std::exception& error) {
        // A component that cannot be serialized ends in the log, and the exception does not reach
        // the menu.
        Log::Exception("The item's record could not be written", error);
    }
}

void ClearBoard() {
    // Works on its own copy of the list, so nothing that the destruction sets off can disturb the
    // loop. Locked slots are emptied as well, as the lock is not asked about.
    const std::vector<Ref<BoardSlot>> slots = Board::Slots();
    for (const Ref<BoardSlot> slot : slots) {
        if (const Item item = slot->GetItem()) ItemManager::DestroyItem(item);
    }
}

// Clearing cannot be undone from here, so it takes a second choice.
std::vector<ContextMenuItem> ClearList() {
    return {{"Clear", [] { ClearBoard(); }}, {"Cancel", [] { ContextMenuManager::Instance()->Close(); }}};
}

/// The first image below each board's grid, on the main board and in the storeroom.
std::vector<Ref<Image>> BoardImages() {
    std::vector<Ref<Image>> images;
    for (const Ref<BoardGridManager> grid : Engine::SceneManager::Get().FindAll<BoardGridManager>()) {
        // `Child(0)` needs a child to return, so a grid without any is passed over, as is one
        // whose first child has no image.
        if (grid->Node().ChildCount() == 0) continue;
        if (const Ref<Image> image = grid->Node().Child(0).GetComponent<Image>()) images.push_back(image);
    }
    return images;
}

std::vector<ContextMenuItem> ColorList() {
    std::vector<ContextMenuItem> items;
    for (const BoardColor& each : kBoardColors) {
        // The entry copies its colour and looks for the images only when it is chosen, so it
        // reaches the boards that exist then. It belongs to no slot, hence the empty owner.
        items.push_back({each.label, {Engine::Owner::None(), [color = each.color] {
                                          for (const Ref<Image> image : BoardImages()) image->SetColor(color);
                                      }}});
    }
    return items;
}

}  // namespace

std::vector<ContextMenuItem> ContextMenuActionPopulator::GenerateForSlot(Ref<BoardSlot> slot) {
    std::vector<ContextMenuItem> items;
    // Read once for the whole menu: the entries below that capture `item` go on meaning this one,
    // even if another has taken its place on the slot.
    const Item item = slot->GetItem();
    if (slot->IsLocked()) {
        items.push_back({"Unlock Slot", {slot, [slot] { slot->SetLocked(false); }}});
    } else {
        items.push_back({"Lock Slot", {slot, [slot] { slot->SetLocked(true); }}});
    }
    if (item) {
        items.push_back({"Remove Item", {slot, [item] { ItemManager::DestroyItem(item); }}});
        items.push_back({"Duplicate Item...", {slot, [slot, item] { Show(CountList(slot, item)); }}});
    }
    items.push_back({"Set Item...", {slot, [slot] { Show(TemplateList(slot)); }}});
    if (item) {
        items.push_back({"Add Component", {slot, [slot, item] { Show(AddableComponents(slot, item)); }}});
        items.push_back({"Remove Component", {slot, [slot, item] { Show(RemovableComponents(slot, item)); }}});
        items.push_back({"Reset Item", {slot, [slot, item] { Reset(slot, item); }}});
        // Only decides whether the entry is offered; `Deplete` checks the component again.
        if (item->HasComponent<RechargeableSource>()) {
            items.push_back({"Deplete Source Capacity", {slot, [item] { Deplete(item); }}});
        }
    }
    // Added whether or not there is an item, unlike the entries for components.
    items.push_back({"Test Serialization", {slot, [item] { LogRecord(item); }}});
    // A name without an action, which sets the slot's entries apart from those for the whole
    // board.
    items.push_back({"-"});
    items.push_back({"Clear Board...", [] { Show(ClearList()); }});
    items.push_back({"Set Board Color...", [] { Show(ColorList()); }});
    return items;
}

}  // namespace BoardManagement
