/*
 * Hands out a fixed list of items in order, one for each permitted tap, and destroys the box as
 * the last one is taken. spawnIndex is the position of the next item and the only thing saved. A
 * graphics update also schedules a one-time hint that blocks touches elsewhere and points at the
 * box. m_TutorialVisible records that the block is in force, and both a tap and disposal use it to
 * lift the block once.
 */
#include "board/sources/DeterministicBoxSource.h"

#include <stdexcept>

#include "board/core/BoardSlot.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/bus/GlobalEventManager.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/instance/ItemInstance.h"
#include "items/instance/ItemManager.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement::inline Components {
namespace {

// One key for all boxes of this kind: once the hint has been followed on one, the others do not
// show it.
constexpr const char* kTutorialShownKey = "det_source_tutorial_shown";
/// Long enough for the item's graphics, and its neighbours', to have been made.
constexpr int kSettleFrames = 4;
constexpr float kHandScale = 0.6F;
constexpr float kHandPulseSeconds = 1;

}  // namespace

void DeterministicBoxSource::Describe(TypeInfo<DeterministicBoxSource>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.ClassMarks().Add(ItemDesigner::ComponentGroupAttribute{ItemDesigner::ComponentGroup::SOURCE});
    type.Field("items", &DeterministicBoxSource::items).Add(Shown{"Items", "Items to be generated in order"});
}

void DeterministicBoxSource::OnValidate() const {
    if (items.empty()) throw std::invalid_argument("a deterministic box hands out at least one item");
}

void DeterministicBoxSource::FillTemplateParameters(ItemComponent& other) const {
    // Only the list is passed on; spawnIndex is progress and stays with its own item.
    As<DeterministicBoxSource>(other).items = items;
}

void DeterministicBoxSource::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&DeterministicBoxSource::OnClick>(this));
    listeners.AddListener(Bind<&DeterministicBoxSource::OnUpdateGraphics>(this));
    listeners.AddListener(Bind<&DeterministicBoxSource::OnGetDescriptionText>(this), Priority::Low);
}

void DeterministicBoxSource::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&DeterministicBoxSource::OnClick>(this));
    listeners.RemoveListener(Bind<&DeterministicBoxSource::OnUpdateGraphics>(this));
    listeners.RemoveListener(Bind<&DeterministicBoxSource::OnGetDescriptionText>(this));
}

void DeterministicBoxSource::Dispose() {
    ItemComponent::Dispose();
    // A hint that outlived its box would keep the board from every touch. It was not followed, so it comes again.
    if (std::exchange(m_TutorialVisible, false)) {
        Tutorials::Tutorial::EnableAllGraphicRaycasters();
        Tutorials::Tutorial::HideHand();
    }
}

void DeterministicBoxSource::Serialize(JsonWriter& writer) const {
    // The list is not written, so the index makes sense only against the same order of items: a
    // saved 2 means that the third entry comes next.
    writer.Member("spawnIndex", spawnIndex);
}

void DeterministicBoxSource::Deserialize(const JsonValue& object) {
    object.ReadMember("spawnIndex", spawnIndex);
}

bool DeterministicBoxSource::SpawnItem(ClickEvent& evt) {
    // A canceled click, such as one on a covered box, must not use up an entry.
    if (evt.result == EventResult::Canceled) return false;
    const auto keepAlive = Item();
    const int channel = evt.slot->EventChannel();
    // The board decides whether and where the item may appear. Success without a target slot
    // counts as a refusal, and the index has not moved yet.
    const auto permission = SourceSpawnPermissionEvent::Get(evt.slot).SendGlobal(channel);
    const Ref<BoardSlot> target = permission->targetSlot;
    if (permission->result != EventResult::Success || !target) {
        Log::Message("Spawn was not permitted");
        return false;
    }
    // Also catches a saved index that no longer fits the list. The message counts from one: index
    // 3 in a list of three reports 4.
    if (spawnIndex < 0 || spawnIndex >= static_cast<int>(items.size())) {
        Log::Message("Deterministic box source does not have {} items", spawnIndex + 1);
        return false;
    }
    // Copied out before the box can be destroyed, as the list belongs to the box. With three items
    // the taps take indexes 0, 1 and 2; the third leaves spawnIndex at 3, which equals the size
    // and ends the box.
    const std::shared_ptr<ItemInstance> prototype = items[static_cast<size_t>(spawnIndex++)];
    // Gone before its last item stands: the granted slot was another than its own, which was still occupied.
    if (spawnIndex >= static_cast<int>(items.size())) ItemManager::DestroyItem(keepAlive);
    // An empty entry yields no item but still uses up its turn, the index having moved past it.
    if (!prototype) return false;
    const std::shared_ptr<ItemInstance> spawned = ItemManager::CreateItem(target, prototype);
    SourceSpawnEvent::Get(evt.slot, target, spawned).SendGlobal(channel).SendGlobal();
    return true;
}

void DeterministicBoxSource::OnClick(ClickEvent& evt) {
    // Must come before the spawn: handing out the last item destroys the box, and Dispose would
    // then take the hint down without recording it as followed.
    EndTutorial();
    SpawnItem(evt);
}

void DeterministicBoxSource::OnUpdateGraphics(UpdateGraphicsEvent& /*evt*/) {
    ShowTutorialIfRequired();
}

void DeterministicBoxSource::OnGetDescriptionText(GetDescriptionTextEvent& evt) const {
    // Not the whole description: below the top of its chain, the chain's own line follows.
    *evt.StringBuilder += "Tap to create items!";
}

void DeterministicBoxSource::ShowTutorialIfRequired() {
    // Graphics updates can come in quick succession; while one check is waiting or the hint is up,
    // no further check is queued.
    if (m_TutorialVisible || !m_TutorialCheck.IsDone()) return;
    m_TutorialCheck = Conditional::WaitFrames(kSettleFrames).Do(Bind<&DeterministicBoxSource::CheckTutorial>(this));
}

void DeterministicBoxSource::CheckTutorial() {
    // Conditions are tested after the wait and not when it was scheduled, since the box may have
    // left the board in between.
    if (!IsAttached() || m_TutorialVisible) return;
    const auto item = Item();
    if (item->IsLockedOrHidden() || SerializationContext::Default().GetBool(kTutorialShownKey, false)) return;
    const Ref<BoardSlot> slot = item->GetSlot();
    // The overlay closes the main board to the finger: a hint pointing into the storeroom, which is not in view,
    // would leave the player nothing to touch.
    if (!slot || slot->EventChannel() != Channel::kBoard) return;

    Log::Message("det_source tutorial shown");
    // Everything is closed first and this slot's raycaster opened again after it. In the reverse
    // order the box would be closed too, and the tap that ends the hint could not arrive.
    Tutorials::Tutorial::DisableAllGraphicRaycasters();
    if (const auto raycaster = slot->Node().GetComponentInParent<GraphicRaycaster>()) raycaster->SetEnabled(true);
    if (const Ref<Graphic> graphic = slot->Raycaster()) graphic->SetRaycastTarget(true);
    Transform& hand = Tutorials::Tutorial::SetHandPosition(slot->GetScreenPosition());
    Tweens::Scale(hand, kHandScale, kHandPulseSeconds).SetEase(Ease::OutQuad).SetLoops(kEndless, LoopType::Restart);
    // From here on EndTutorial or Dispose has to give the raycasters back.
    m_TutorialVisible = true;
}

void DeterministicBoxSource::EndTutorial() {
    // Called on each click, so without a visible hint it does nothing. In particular, a tap made
    // before the hint appears does not mark it as shown.
    if (!std::exchange(m_TutorialVisible, false)) return;
    // The next commit of any writer keeps it.
    SerializationContext::Default().SetBool(kTutorialShownKey, true);
    Tutorials::Tutorial::EnableAllGraphicRaycasters();
    Tutorials::Tutorial::HideFocus();
    Tutorials::Tutorial::HideHand();
    Tutorials::Tutorial::HideBubble();
}

}  // namespace BoardManagement::inline Components
