/*
 * Points at a navigation button with one of two hints, each given once. Offer picks the hint and
 * ties it to a button, Update follows the button's bounds from call to call and puts the tutorial
 * overlay up or takes it down, and OnSceneChanged lets go of the button. A hint is under way while
 * m_Button is set, and m_IsVisible tells whether it is up.
 */
#include "shell/navigation/TransitionHint.h"

#include <string>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/device/Screen.h"
#include "events/saving/SerializationContext.h"
#include "shell/tutorial/Tutorial.h"

namespace SceneManagement {
namespace {

using Tutorials::Tutorial;

struct Hint {
    std::string_view shownKey;
    std::string_view text;
};

/// In the order in which they are given.
constexpr Hint kHints[] = {
    {"room_scene_transition_tutorial_shown", "You now have enough coins to start renovating the coffee house!"},
    {"board_scene_transition_tutorial_shown", "Merge more items to keep renovating your coffee house!"},
};

constexpr float kFocusRadius = 0.12F;
constexpr float kFocusSoftness = 0.02F;
constexpr float kHandScale = 0.65F;
constexpr float kHandPulseDuration = 1;

bool IsOnScreen(const Rect& bounds) {
    // The centre decides, so a button that sticks out over the edge still counts, while one with
    // empty bounds does not.
    return !bounds.IsEmpty() && Screen::SafeArea().Contains(bounds.Center());
}

}  // namespace

void TransitionHint::Offer(NavigationButton& button) {
    if (m_Button) return;
    SerializationContext& context = SerializationContext::Default();
    for (const Hint& hint : kHints) {
        if (context.GetBool(hint.shownKey, false)) continue;
        // Counts as given from here on, before anything is on the screen.
        context.SetBool(hint.shownKey, true);
        m_Button = button;
        m_Text = hint.text;
        // With the bounds taken just now, the Update below finds the button at rest, so the hint
        // can show within this call.
        m_LastBounds = button.GetTransform().WorldBounds();
        return Update();
    }
}

void TransitionHint::Update() {
    if (!m_Button) return;
    const Rect bounds = m_Button->GetTransform().WorldBounds();
    // At rest means the same bounds as in the previous call. A button that moves under a visible
    // hint takes it down until it stops.
    const bool isAtRest = std::exchange(m_LastBounds, bounds) == bounds;
    const bool canShow = isAtRest && IsOnScreen(bounds) && Canvas::Shows(m_Button->Node());
    if (std::exchange(m_IsVisible, canShow) != canShow) canShow ? Show() : ClearOverlay();
}

void TransitionHint::OnSceneChanged(SceneId id) {
    if (!m_Button || (!m_IsVisible && m_Button->GetSceneId() != id)) return;
    m_Button = nullptr;
    if (std::exchange(m_IsVisible, false)) ClearOverlay();
}

void TransitionHint::ClearOverlay() {
    if (!Tutorial::HasInstance()) return;
    Tutorial::HideBubble();
    Tutorial::HideFocus();
    Tutorial::HideHand();
}

void TransitionHint::Show() const {
    const Vec3 position = m_Button->GetTransform().Position();
    Tutorial::SetFocusScreen({position.x, position.y, kFocusRadius, kFocusSoftness});
    Tweens::Scale(Tutorial::SetHandPosition(position), kHandScale, kHandPulseDuration)
        .SetEase(Ease::OutQuad)
        .SetLoops(kEndless);
    Tutorial::SetBubbleText(std::string(m_Text));
}

}  // namespace SceneManagement
