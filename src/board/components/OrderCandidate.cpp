/*
 * Draws a checkmark over the item by the overlay rule and colours the background of the slot it
 * stands on. The completed state is kept here, so a change of slot paints the new one from it, and
 * disposal clears the current one.
 */
#include "board/components/OrderCandidate.h"

#include <stdexcept>

#include "board/core/BoardSlot.h"
#include "engine/content/Resources.h"
#include "events/settings/GlobalSettings.h"

namespace BoardManagement::inline Components {
namespace {

/// Towards the lower right of the item.
constexpr Vec2 kCheckmarkSize{0.26F, 0.26F};
// In half slots: the mark's middle lies 0.35 of a slot from the item's, and half its size adds
// 0.13, so it ends at 0.48.
constexpr Vec2 kCheckmarkOffset{0.7F, -0.7F};

}  // namespace

void OrderCandidate::Serialize(JsonWriter& /*writer*/) const {
    // `CanBeSerialized` answers false, so only a caller that skips that check gets here.
    throw std::logic_error("OrderCandidate component is not supposed to be serialized");
}

void OrderCandidate::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&OrderCandidate::OnUpdateGraphics>(this), Priority::Normal);
}

void OrderCandidate::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&OrderCandidate::OnUpdateGraphics>(this));
}

// Both arguments are ignored: `SetCompleted` asks the item for its slot, which must be the new one
// by now.
void OrderCandidate::OnItemSlotChanged(Ref<BoardSlot> /*from*/, Ref<BoardSlot> /*to*/) {
    // The slot that was left hides its background itself.
    SetCompleted(m_IsOrderCompleted);
}

void OrderCandidate::Dispose() {
    // Needs the item's slot, so disposal has to come before the item leaves it for the colour to
    // be reset.
    SetCompleted(false);
    m_CheckmarkGraphic.Remove(*this);
}

void OrderCandidate::SetCompleted(bool completed) {
    // Kept even when there is no slot or background to paint, so that a later change of slot can
    // show it.
    m_IsOrderCompleted = completed;
    const Ref<BoardSlot> slot = Item()->GetSlot();
    const Ref<Image> background = slot ? slot->Background() : nullptr;
    if (!background) return;
    const GlobalSettings& settings = GlobalSettings::Get();
    background->SetColor(completed ? settings.OrderReadySlotBackgroundColor : settings.DefaultSlotBackgroundColor);
    background->SetEnabled(completed);
}

void OrderCandidate::OnUpdateGraphics(UpdateGraphicsEvent& evt) {
    m_CheckmarkGraphic.Update(evt, *this, [] {
        return OverlayLayer::Request{.sprite = Resources::Load<Sprite>(kSpritePath),
                                     .sortingOrder = GraphicLayer::kOverlay,
                                     .size = kCheckmarkSize,
                                     .offset = kCheckmarkOffset,
                                     .failure = "Create order candidate indicator not successful"};
    });
}

}  // namespace BoardManagement::inline Components
