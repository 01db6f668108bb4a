/*
 * Lets the player drop a board item on the inventory button to move it there, and teaches this
 * with two one-time hints. The pointer handlers record whether the pointer is over the button, and
 * the end of a drag reads that flag to decide whether to take the item. A transfer copies the item
 * into a free inventory slot and destroys the original. Saved flags shared by both hints keep them
 * from being shown again.
 */
#include "economy/inventory/InventoryGateway.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/accessors/Level.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/components/Roles.h"
#include "items/instance/ItemManager.h"
#include "shell/analytics/Analytics.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/Tutorial.h"

namespace OrrinTemplateProjects::Inventory {
namespace {

using BoardManagement::BoardSlot;
using BoardManagement::BoardStatus;
using BoardManagement::ItemManager;
using BoardManagement::RequestEmptySlotEvent;
using BoardManagement::RequestSlotsEvent;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;
using Tutorials::Tutorial;

constexpr float kHighlightScale = 1.3F;
constexpr int kTutorialLoops = 5;
constexpr const char* kDropTutorialText =
    "You can free up space on your board by sending items to your inventory. Send this item to your inventory";
constexpr const char* kRedropTutorialText = "Click twice on this item to send it back yo your board";

}  // namespace

void InventoryGateway::Describe(TypeInfo<InventoryGateway>& type) {
    type.Field("m_InventorySprites", &InventoryGateway::m_InventorySprites);
}

void InventoryGateway::OnValidate() {
    // The pointer handlers index this list by look without a bounds check, so a short list is
    // refused here.
    if (m_InventorySprites.size() < kLookCount) {
        throw std::invalid_argument(fmt::format("m_InventorySprites needs {} sprites", static_cast<int>(kLookCount)));
    }
}

void InventoryGateway::OnStart() {
    m_Level = LevelProgression::Level::Variable();
    m_Image = Node().GetComponent<Image>();
    // Ahead of the drag manager, which would resolve the drop on the board.
    GEM::AddListener(Bind<&InventoryGateway::OnEndDrag>(this), Priority::High, Channel::kBoard);
    GEM::AddListener(Bind<&InventoryGateway::OnBoardStatusChange>(this), Priority::Normal, Channel::kGame);
}

void InventoryGateway::OnPointerEnter(PointerEvent& /*event*/) {
    Log::Message("Potential inventory transfer");
    if (m_Image) m_Image->SetSprite(m_InventorySprites[kHighlighted]);
    GetTransform().SetLocalScale(GetTransform().LocalScale() * kHighlightScale);
    // The drag's end has no position check of its own and relies on this flag.
    m_PotentialTransfer = true;
}

void InventoryGateway::OnPointerExit(PointerEvent& /*event*/) {
    if (m_Image) m_Image->SetSprite(m_InventorySprites[kNormal]);
    GetTransform().SetLocalScale(Vec3(1));
    m_PotentialTransfer = false;
}

void InventoryGateway::OnEndDrag(BoardManagement::EndDragEvent& evt) {
    const auto request = RequestEmptySlotEvent::Get(nullptr).SendGlobal(Channel::kInventory);
    // Without a free slot the event is not consumed, and the drop is left to the board's own
    // handling.
    if (request->result != EventResult::Success) {
        Log::Message("No free inventory slot received");
        return;
    }
    const Ref<BoardSlot> inventorySlot = request->emptySlot;
    const bool onBoard = SceneTransitionManager::Instance()->CurrentSceneId() == SceneId::Board;
    // The drop is taken only over the button, in the board scene and with a slot to put the item
    // in.
    if (!m_PotentialTransfer || !onBoard || !inventorySlot) return;
    const auto item = evt.slot ? evt.slot->GetItem() : nullptr;
    if (!item) return;

    Log::Message("Transferred to inventory");
    // Consumed once the transfer is certain, so that the drag manager does not resolve the same
    // drop too.
    evt.Consume();
    Kestrune::Analytics::Event("inventory_transfer", LevelProgression::Level::Current());
    // The copy is made from the original, so this must come before the original is destroyed.
    ItemManager::CreateItemSerialize(inventorySlot, item);
    // It goes on in its copy, so nothing that it does when it is used up may happen.
    item->DisableDestroyActions();
    ItemManager::DestroyItem(item);

    SerializationContext& context = SerializationContext::Default();
    // Only the first transfer leads on to the inventory scene and its hint; later ones end here.
    if (context.GetBool(kRedropTutorialShownKey, false)) return;
    // A player who has made a transfer no longer needs the hint on how to do it, so that one is
    // marked as shown too.
    context.SetBool(kDropTutorialShownKey, true);
    context.SetBool(kRedropTutorialShownKey, true);
    SceneManagement::SceneChangeRequestEvent::Get(SceneId::Inventory).SendGlobal();
    ShowRedropTutorial(inventorySlot);
}

void InventoryGateway::ShowRedropTutorial(Ref<BoardSlot> inventorySlot) const {
    Tutorial::HandClick(inventorySlot->SelfTransform(), kTutorialLoops);
    Tutorial::SetBubbleText(kRedropTutorialText);
}

void InventoryGateway::OnBoardStatusChange(BoardManagement::BoardStatusChangeEvent& evt) const {
    SerializationContext& context = SerializationContext::Default();
    // The cheap checks come first: the hint must be unseen and the board full.
    if (context.GetBool(kDropTutorialShownKey, false) || evt.boardStatus != BoardStatus::Full) return;
    // The level must be above the threshold; one equal to it does not qualify.
    if (!m_Level || m_Level->Value() <= kDropTutorialAboveLevel) return;

    const Ref<Transform> button = SceneTransitionManager::Instance()->GetSceneButtonTransform(SceneId::Inventory);
    const auto request = RequestSlotsEvent::Get().SendGlobal(Channel::kBoard);
    if (!button || request->result == EventResult::Canceled || !request->slots) return;
    for (const Ref<BoardSlot> slot : *request->slots) {
        const auto item = slot ? slot->GetItem() : nullptr;
        // The hint needs an item that the player can send away, so locked, hidden and source items
        // are passed over.
        if (!item || item->IsLockedOrHidden() || item->IsSource()) continue;
        // Marked only once a suitable item is found. A full board without one leaves the hint for
        // a later status change.
        context.SetBool(kDropTutorialShownKey, true);
        Tutorial::HandDrag(slot->SelfTransform(), *button, kTutorialLoops);
        Tutorial::SetBubbleText(kDropTutorialText);
        return;
    }
}

}  // namespace OrrinTemplateProjects::Inventory
