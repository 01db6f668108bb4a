/*
 * Carries a pickup from tap to payout, and pulses its icon on the side. `OnClick` checks the tap,
 * locks the slot and starts the flight; when the flight lands, its callback checks that the item
 * still holds the slot, unlocks it and calls `UseCollectable`, which pays and destroys the item.
 * The pulse runs apart from this: graphics updates and a locked board start it, a free board or
 * disposal stops it. For items below the top level it also depends on a stored flag that says
 * whether the board is locked.
 */
#include "board/components/Collectable.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "board/components/IconRenderer.h"
#include "board/core/BoardSlot.h"
#include "board/graphics/ItemContainerExtensions.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "events/accessors/Level.h"
#include "events/records/EconomyEvents.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/components/ChainMember.h"
#include "items/instance/ItemManager.h"
#include "items/templates/DesignerMarks.h"
#include "shell/analytics/Analytics.h"

namespace BoardManagement::inline Components {
namespace {

using Kestrune::Analytics;
using LevelProgression::Level;

/// Written by the board's status check while the board is full and offers no merge.
constexpr const char* kBoardIsLockedKey = "board_is_locked";
constexpr Vec3 kShrunk{0.5F};

}  // namespace

void Collectable::Describe(TypeInfo<Collectable>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Field("resourceType", &Collectable::resourceType)
        .Add(Shown{"Resource Type", "The resource type to be gained"});
    type.Field("amount", &Collectable::amount).Add(Shown{"Amount", "The amount of resource that will be gained"});
}

void Collectable::OnValidate() const {
    if (resourceType == ResourceType::None) throw std::invalid_argument("a collectable earns a resource");
    // The payout drops the fraction, so an amount of 0.9 would pay nothing; at least 1 guarantees
    // a payout of at least 1. The negated form refuses NaN too.
    if (!(amount >= 1)) throw std::invalid_argument("a collectable earns at least 1");
}

void Collectable::FillTemplateParameters(ItemComponent& other) const {
    auto& collectable = As<Collectable>(other);
    collectable.resourceType = resourceType;
    collectable.amount = amount;
}

void Collectable::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&Collectable::OnClick>(this), Priority::Normal);
    // The later turn suits `OnUpdateGraphics`, which does nothing until the icon has a graphic.
    listeners.AddListener(Bind<&Collectable::OnUpdateGraphics>(this), Priority::Low);
    listeners.AddListener(Bind<&Collectable::OnGetDescriptionText>(this), Priority::Low);
    // Board status arrives on the global bus, not through the item's own collection, so it needs
    // its own removal in `RemoveEventListeners`. Left registered, it would stay bound to a
    // component that may be gone.
    GEM::AddListener(Bind<&Collectable::OnBoardStatusChange>(this), Priority::Normal);
}

void Collectable::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&Collectable::OnClick>(this));
    listeners.RemoveListener(Bind<&Collectable::OnUpdateGraphics>(this));
    listeners.RemoveListener(Bind<&Collectable::OnGetDescriptionText>(this));
    GEM::RemoveListener(Bind<&Collectable::OnBoardStatusChange>(this));
}

void Collectable::Dispose() {
    ItemComponent::Dispose();
    // Ending the pulse here also restores the icon's size through the tween's kill callback.
    StopShake();
}

void Collectable::OnClick(ClickEvent& evt) {
    if (m_Animating) return;
    // A box or a lock refuses the tap before it comes here; the item is only selected.
    if (evt.result == EventResult::Canceled) return;
    const auto item = Item();
    if (item->IsLockedOrHidden() || !evt.slot) return;

    // Selection grants it only on the selected slot, so the first tap selects and the second collects.
    const auto permission = CollectablePermissionEvent::Get(evt.slot).SendGlobal(evt.slot->EventChannel());
    if (permission->result != EventResult::Success) return;
    const auto request = RequestItemContentContainerEvent::Get(item).SendGlobal(Channel::kBoard);
    const std::shared_ptr<ItemContainer> container = request->contentContainer;
    if (request->result != EventResult::Success || !container) return;

    // Set only after the last early return, because nothing resets it: a tap refused above can be
    // tried again, while one that gets here leads to a single flight.
    m_Animating = true;
    const Ref<Transform> counter = UI::GetResourceUITransform::Get(resourceType).SendGlobal()->transform;
    if (!counter) Log::Warning("No counter for {} on the resource bar", EnumName(resourceType));
    // Without a counter the container flies to where it already is. The flight still takes its
    // full time and still pays out at the end.
    const Vec3 target = counter ? counter->Position() : container->Position();

    // The shrink takes 0.5 s and the flight 0.7 s, so the item is at half size for the last 0.2 s.
    ItemContainerExtensions::AnimateScaleBlendable(*container, kShrunk, kShrinkSeconds, AnimationKillMode::None)
        .SetEase(Ease::InBounce);
    const Ref<BoardSlot> slot = evt.slot;
    // Holds the slot for the length of the flight; the completion callback below lifts the lock on
    // a normal arrival.
    slot->SetLocked(true);
    // The callback holds the item weakly, so that a pending flight does not keep a destroyed item
    // alive.
    ItemContainerExtensions::AnimatePositionNoKill(*container, target, kFlightSeconds)
        .SetEase(Ease::InSine)
        .OnComplete({this, [this, slot, flown = std::weak_ptr(item)] {
                         // Should the item have gone meanwhile, the grid has unlocked its slot, which may hold another.
                         const auto arrived = flown.lock();
                         if (!arrived || !IsAttached() || !slot || slot->GetItem() != arrived) return;
                         // Unlocked before the payout, since `UseCollectable` destroys the item
                         // and the slot should be left open.
                         slot->SetLocked(false);
                         UseCollectable();
                     }});
}

void Collectable::UseCollectable() {
    // The order matters: listeners hear of the use while the component is still attached, and the
    // chain and level are read for the analytics before the item is destroyed.
    const auto item = Item();
    CollectableUsedEvent::Get(std::static_pointer_cast<Collectable>(shared_from_this())).SendGlobal();
    ResourceManagement::EarnResourceEvent::Get(resourceType, ToInt(amount)).SendGlobal();

    const auto member = item->GetComponent<ChainMember>();
    const Ref<ItemChain> chain = member ? member->chain : nullptr;
    Analytics::SetParam("type", chain ? chain->visibleName : std::string());
    // The chain's level takes precedence and the item's own level stands in when there is no
    // `ChainMember`: level 4 is reported as "used_collectable_level_4".
    Analytics::Event("used_collectable_level_" + std::to_string(member ? member->level : item->Level()),
                     Level::Current());

    ItemManager::DestroyItem(item);
}

void Collectable::OnUpdateGraphics(UpdateGraphicsEvent& /*evt*/) {
    const auto renderer = Item()->GetComponent<IconRenderer>();
    // An update can come before the item has a slot or its icon a graphic; a later one then starts
    // the pulse.
    if (Item()->GetSlot() && renderer && renderer->GetGraphic()) TryShake();
}

void Collectable::OnGetDescriptionText(GetDescriptionTextEvent& evt) const {
    std::string& text = *evt.StringBuilder;
    text += IsAtTopLevel() ? "Tap to collect " : "Merge or tap to collect ";
    // Halves round away from zero, so 2.5 reads as 3.
    text += std::to_string(static_cast<long>(std::lround(amount)));
    text += " ";
    text += EnumName(resourceType);
    text += "!";
    evt.Consume();
}

void Collectable::OnBoardStatusChange(BoardStatusChangeEvent& evt) {
    // The event is global and can arrive when the component is on no item. Statuses other than
    // locked and free leave the pulse as it is.
    if (!IsAttached()) return;
    if (evt.boardStatus == BoardStatus::Locked) TryShake();
    if (evt.boardStatus == BoardStatus::Free) StopShake();
}

void Collectable::TryShake() {
    // Graphics updates come repeatedly, and a second tween on the same icon would take a
    // half-shrunk size as its resting size.
    if (!IsAttached() || IsPulsing()) return;
    const auto item = Item();
    // Nothing invites a tap that would be ignored.
    if (item->IsLockedOrHidden()) return;
    // At level 3 of 5 the icon pulses only while the board is locked; at level 5 of 5 the flag is
    // not read. The flag must be stored before the locked status is announced, or the call from
    // `OnBoardStatusChange` stops here.
    if (!IsAtTopLevel() && !SerializationContext::Default().GetBool(kBoardIsLockedKey, false)) return;
    const auto renderer = item->GetComponent<IconRenderer>();
    const Ref<GraphicLayer> layer = renderer ? renderer->GetGraphic() : nullptr;
    const Ref<Graphic> graphic = layer ? layer->Graphic() : nullptr;
    if (!graphic) return;

    Transform& icon = graphic->GetTransform();
    // The layer goes back to its pool with its item, and must leave with the size that it came with.
    const Action restore{Owner::None(), [rest = icon.LocalScale(), rect = Ref<Transform>(icon)] {
                             if (rect) rect->SetLocalScale(rest);
                         }};
    // Half a second towards `kPulseScale` and half a second back make a cycle of one second, after
    // a delay of one second. The loop has no end of its own and runs until the tween is killed.
    m_IconGraphicScaleTween = Tweens::Scale(icon, kPulseScale, kPulseSeconds)
                                  .SetEase(Ease::InOutQuad)
                                  .SetLoops(kEndless, LoopType::Yoyo)
                                  .SetDelay(kPulseDelaySeconds)
                                  .OnKill(restore);
}

void Collectable::StopShake() {
    // Killing the tween runs the restore callback set in `TryShake`. The empty handle then makes
    // `IsPulsing` false, so that a new pulse can start.
    m_IconGraphicScaleTween.Kill();
    m_IconGraphicScaleTween = {};
}

bool Collectable::IsAtTopLevel() const {
    const auto item = Item();
    // An item above the chain's highest level counts as top too, so it is never described as one
    // that can still merge.
    return item->Level() >= item->ChainMaxLevel();
}

}  // namespace BoardManagement::inline Components
