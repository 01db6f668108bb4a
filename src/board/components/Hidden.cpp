/*
 * Speaks for the box in the item's events, mostly by refusing them. A graphics update first goes
 * through the shared overlay rule, which makes or keeps the box, and is then marked canceled, so
 * that overlays which run later drop their layers. The board and the info panel share one cached
 * sprite.
 */
#include "board/components/Hidden.h"

#include "engine/content/Resources.h"
#include "engine/core/Random.h"

namespace BoardManagement::inline Components {
namespace {

/// Boxes stand slightly askew, each its own way.
constexpr float kMostTiltDegrees = 2;

}  // namespace

void Hidden::GetEventListeners(EventListenerCollection& listeners) {
    // High comes before the Normal and Low at which OrderCandidate and Locked hear the same event,
    // so they meet it already refused.
    listeners.AddListener(Bind<&Hidden::OnUpdateGraphics>(this), Priority::High);
    listeners.AddListener(Bind<&Hidden::OnClick>(this), Priority::Critical);
    listeners.AddListener(Bind<&Hidden::OnBeginDrag>(this), Priority::Critical);
    listeners.AddListener(Bind<&Hidden::OnMoveValidate>(this), Priority::Critical);
    listeners.AddListener(Bind<&Hidden::OnMerge>(this), Priority::Critical);
    listeners.AddListener(Bind<&Hidden::OnGetDescriptionIcon>(this), Priority::Critical);
    listeners.AddListener(Bind<&Hidden::OnGetDescriptionText>(this), Priority::Critical);
}

void Hidden::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&Hidden::OnUpdateGraphics>(this));
    listeners.RemoveListener(Bind<&Hidden::OnClick>(this));
    listeners.RemoveListener(Bind<&Hidden::OnBeginDrag>(this));
    listeners.RemoveListener(Bind<&Hidden::OnMoveValidate>(this));
    listeners.RemoveListener(Bind<&Hidden::OnMerge>(this));
    listeners.RemoveListener(Bind<&Hidden::OnGetDescriptionIcon>(this));
    listeners.RemoveListener(Bind<&Hidden::OnGetDescriptionText>(this));
}

Ref<Sprite> Hidden::BoxSprite() {
    if (!m_HiddenSprite) m_HiddenSprite = Resources::Load<Sprite>(kSpritePath);
    return m_HiddenSprite;
}

void Hidden::OnUpdateGraphics(UpdateGraphicsEvent& evt) {
    // Has to see the event before it is canceled below: a refused event would make `Update` take
    // the box away instead of making it.
    const OverlayChange change = m_Box.Update(evt, *this, [this] {
        return OverlayLayer::Request{.sprite = BoxSprite(), .sortingOrder = GraphicLayer::kHidden};
    });
    // Tilts just once, in the update that asked for the layer. Turning it on later updates too
    // would add up, as each tilt is multiplied onto the rotation already there.
    if (const Ref<GraphicLayer> box = m_Box.Layer(); box && change == OverlayChange::Requested) {
        Transform& rect = box->Rect();
        const float tilt = Random::Range(-kMostTiltDegrees, kMostTiltDegrees);
        rect.SetLocalRotation(rect.LocalRotation() * FromEuler(Vec3(0, 0, tilt)));
    }
    // Even without its box the item stays covered: nothing after this may show it.
    evt.result = EventResult::Canceled;
}

void Hidden::OnMoveValidate(MoveValidateEvent& evt) const {
    // BoardDragManager swaps only on Success, so this turns a drop onto the box into a failed
    // drag.
    evt.result = EventResult::Canceled;
    evt.Consume();
}

void Hidden::OnMerge(MergeEvent& evt) const {
    // Also answers the trial that IconRenderer sends on hover, where Canceled means no shine.
    evt.result = EventResult::Canceled;
    evt.Consume();
}

void Hidden::OnGetDescriptionIcon(GetDescriptionIconEvent& evt) {
    // Loads the sprite if no update has done so yet, so the panel does not depend on the box
    // having been drawn.
    evt.Icon = BoxSprite();
    evt.Consume();
}

void Hidden::OnGetDescriptionText(GetDescriptionTextEvent& evt) const {
    *evt.StringBuilder += kDescription;
    evt.Consume();
}

}  // namespace BoardManagement::inline Components
