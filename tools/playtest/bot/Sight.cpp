/*
 * Reads the running game's board, orders, variables and scene nodes, and hands them out as plain
 * values or node references. Board turns occupied slots into pieces, with ReadRole sorting each
 * item by its components, while Wishes, Deliveries and OrderCount share the order cards that Cards
 * collects. The path lookups all go through Find. Nothing is cached here, so each call shows the
 * game as it is at that moment, and an older result may no longer match the board.
 */
#include "playtest/bot/Sight.h"

#include <algorithm>

#include "board/boosters/DropBoosters.h"
#include "board/boosters/TapBoosters.h"
#include "board/components/Bubble.h"
#include "board/components/Collectable.h"
#include "board/core/Board.h"
#include "board/sources/AutoDrop.h"
#include "board/sources/ChestSource.h"
#include "board/sources/Source.h"
#include "economy/orders/ui/OrderUIElement.h"
#include "engine/scene/SceneManager.h"
#include "framework/variables/VariableKinds.h"
#include "items/components/ChainMember.h"
#include "items/database/RuntimeDatabase.h"
#include "playtest/Target.h"
#include "shell/tutorial/Tutorial.h"

namespace Playtest::Bot {
namespace {

using namespace BoardManagement;
using Role = Piece::Role;

constexpr std::string_view kHandPath = "Shared/Tutorial/Hand";

/// Whether a higher level of the item's chain produces, so that the item is a part of a source.
bool IsPart(const ItemInstance& item, const Engine::Ref<ItemChain>& chain) {
    const Engine::Ref<AssetManagement::RuntimeDatabase> database = AssetManagement::RuntimeDatabase::Instance();
    // Starts one level above the item, so a level 2 item in a chain of 5 checks levels 3, 4 and 5.
    // An item at the top level checks nothing and is no part.
    for (int level = item.Level() + 1; level <= item.ChainMaxLevel(); ++level) {
        const Engine::Ref<ItemTemplate> higher = database->GetLevelOf(chain, level);
        if (higher && higher->HasComponent<Source>()) return true;
    }
    return false;
}

/// The chains of what the item's drop table hands out.
void ReadDrops(const ItemInstance& item, Piece& piece) {
    const auto table = item.GetComponent<IDropTable>();
    if (!table) return;
    // Entries with no item, template or chain are passed over. Weights are ignored and repeats are
    // kept, so two entries of one chain add its id twice.
    for (const WeightedItem& drop : table->DropTable()) {
        const Engine::Ref<ItemTemplate> dropped = drop.item ? drop.item->Template() : nullptr;
        const auto member = dropped ? dropped->GetComponent<ChainMember>() : nullptr;
        if (member && member->chain) piece.drops.push_back(member->chain->id);
    }
}

// The first matching test wins, so the order matters for an item with several components: one with
// both AutoDrop and Source counts as Busy. An item that matches none keeps the role its Piece
// started with.
void ReadRole(const ItemInstance& item, Piece& piece) {
    if (item.HasComponent<Collectable>()) {
        piece.role = Role::Collectable;
    } else if (item.HasComponent<TapBooster>()) {
        piece.role = Role::TapBooster;
    } else if (const auto duplicator = item.GetComponent<Duplicator>()) {
        piece.role = Role::Duplicator;
        piece.reach = duplicator->MaxLevel;
    } else if (item.HasComponent<SuperCharger>()) {
        piece.role = Role::Supercharger;
    } else if (item.HasComponent<AutoDrop>()) {
        piece.role = Role::Busy;
    } else if (const auto chest = item.GetComponent<ChestSource>()) {
        using State = ChestSource::CountdownState;
        // A chest whose countdown has not started is closed, whatever IsActive says. After that it
        // is a free source while active and Busy otherwise.
        piece.role = chest->State() == State::NotStarted ? Role::ClosedChest
                     : chest->IsActive()                 ? Role::FreeSource
                                                         : Role::Busy;
        piece.active = chest->IsActive();
    } else if (const auto source = item.GetComponent<Source>()) {
        // Unlike a chest, an inactive source keeps its role, and only the active flag tells that
        // it can't be used now.
        piece.role = source->UsesEnergy() ? Role::EnergySource : Role::FreeSource;
        piece.active = source->IsActive();
    }
    ReadDrops(item, piece);
}

}  // namespace

const std::vector<Engine::Ref<BoardSlot>>& Sight::Slots() {
    return BoardManagement::Board::Slots();
}

std::vector<Piece> Sight::Board() {
    std::vector<Piece> pieces;
    const auto& slots = Slots();
    for (size_t index = 0; index < slots.size(); ++index) {
        const auto item = slots[index] ? slots[index]->GetItem() : nullptr;
        const auto member = item ? item->GetComponent<ChainMember>() : nullptr;
        // Skipped slots make the list shorter than the board, so a piece's place in the list is
        // not its slot number; use its slot field.
        if (!member || !member->chain || !item->Template() || item->IsDestroyed()) continue;
        // An item counts as locked when either it or its slot is locked, and as at the top when
        // either its template's flag or its level says so.
        Piece piece{
            .slot = static_cast<int>(index),
            .templateId = item->Template()->id,
            .chain = member->chain->id,
            .level = item->Level(),
            .atTop = item->Template()->isMaxLevel || item->Level() >= item->ChainMaxLevel(),
            .locked = item->IsLocked() || slots[index]->IsLocked(),
            .hidden = item->IsHidden(),
            .bubbled = item->HasComponent<Bubble>(),
        };
        ReadRole(*item, piece);
        // Needs the role that ReadRole has just set. Only plain items are looked up, so a piece
        // that is already a source is never also marked as a part.
        piece.part = piece.role == Role::Plain && IsPart(*item, member->chain);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

int Sight::FreeSlots() {
    // An empty slot that is locked can't take an item, so it doesn't count.
    return static_cast<int>(std::ranges::count_if(
        Slots(), [](const Engine::Ref<BoardSlot>& slot) { return slot && !slot->HasItem() && !slot->IsLocked(); }));
}

namespace {

std::vector<Engine::Ref<Orders::OrderUIElement>> Cards() {
    std::vector<Engine::Ref<Orders::OrderUIElement>> cards;
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        if (scene->Name() != "Board") continue;
        for (const auto& card : scene->Root().GetComponentsInChildren<Orders::OrderUIElement>()) {
            // Cards without an order are left out here, which lets the callers use GetOrder
            // without a check.
            if (card->GetOrder()) cards.push_back(card);
        }
    }
    return cards;
}

}  // namespace

// Gives one wish for each order line, not for each item: two orders for the same item yield two
// wishes, each with its own count. Lines whose item belongs to no chain are left out.
std::vector<Wish> Sight::Wishes() {
    std::vector<Wish> wishes;
    for (const auto& card : Cards()) {
        for (const auto& line : card->GetOrder()->items) {
            if (!line || !line->itemTemplate) continue;
            const auto member = line->itemTemplate->GetComponent<ChainMember>();
            if (!member || !member->chain) continue;
            wishes.push_back({line->itemTemplate->id, member->chain->id, member->level, line->count,
                              line->candidateInstances.has_value()});
        }
    }
    return wishes;
}

std::vector<Engine::Ref<Engine::SceneNode>> Sight::Deliveries() {
    std::vector<Engine::Ref<Engine::SceneNode>> buttons;
    for (const auto& card : Cards()) {
        // Both tests are needed, as a completed card may have no finish button to take the node
        // from.
        if (card->IsCompleted() && card->GetFinishButton()) buttons.emplace_back(card->GetFinishButton()->Node());
    }
    return buttons;
}

int Sight::OrderCount() {
    return static_cast<int>(Cards().size());
}

int Sight::Balance(std::string_view variable) {
    const auto found = OrrinCommon::Var::Get<OrrinCommon::IntVariable>(std::string(variable), true);
    // An unknown variable reads as 0, which a caller can't tell from an empty balance.
    return found ? found->Value() : 0;
}

std::optional<Engine::Vec2> Sight::Hand() {
    const Engine::Ref<Engine::SceneNode> hand = Find(kHandPath);
    // A hand that is absent and one that is hidden give the same empty result.
    if (!hand || WhyHidden(*hand)) return std::nullopt;
    return Engine::Vec2(hand->GetTransform().Position());
}

// The text before the first slash names the scene and the rest is looked up under its root:
// "Shared/Tutorial/Hand" searches "Shared" for "Tutorial/Hand". The path must go on after the
// scene's name, since for a bare name that matches a scene substr throws std::out_of_range. Only
// the first scene with that name is searched.
Engine::Ref<Engine::SceneNode> Sight::Find(std::string_view path) {
    const std::string_view sceneName = path.substr(0, path.find('/'));
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        if (scene->Name() == sceneName) return scene->Root().Find(path.substr(sceneName.size() + 1));
    }
    return nullptr;
}

bool Sight::IsShown(std::string_view path) {
    const Engine::Ref<Engine::SceneNode> node = Find(path);
    return node && !WhyHidden(*node);
}

bool Sight::CanTouch(Engine::SceneNode& node) {
    // WhyOutOfReach gives a reason when a touch would fail, so no reason means the node can be
    // touched.
    return !WhyOutOfReach(node);
}

bool Sight::CanTouch(std::string_view path) {
    const Engine::Ref<Engine::SceneNode> node = Find(path);
    // A path that leads to no node counts as out of reach, so callers needn't look for it first.
    return node && CanTouch(*node);
}

}  // namespace Playtest::Bot
