/*
 * Drives two separate effects: the scaling that shows or hides the button, and the ping, which
 * runs from its opening clips to an end clip and then shrinks. The `m_IsPinging` flag makes
 * repeated starts and ends do nothing.
 */
#include "shell/navigation/NavigationButton.h"

#include <stdexcept>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/ui/Button.h"
#include "framework/helpers/RequireFields.h"

namespace SceneManagement {
namespace {

constexpr float kToggleDuration = 0.5F;
constexpr float kPingScale = 0.2F;
constexpr float kPingShrinkDuration = 0.5F;

}  // namespace

void NavigationButton::Describe(TypeInfo<NavigationButton>& type) {
    type.Field("m_SceneId", &NavigationButton::m_SceneId);
    type.Field("m_PingAnimationController", &NavigationButton::m_PingAnimationController);
}

void NavigationButton::Toggle(bool enable) {
    // Otherwise a quick change of mind would leave two tweens pulling the scale to different
    // values.
    m_EnableTween.Kill();
    m_EnableTween = Tweens::Scale(GetTransform(), enable ? 1.0F : 0.0F, kToggleDuration).SetEase(Ease::OutBack);
}

void NavigationButton::SetSelected(bool selected) {
    if (selected) EndPing();
}

void NavigationButton::StartPing() {
    if (std::exchange(m_IsPinging, true)) return;
    // The end of the last ping must not take this one with it.
    m_PendingShrink.Cancel();
    // The shrink may be waiting or already running: the cancel above covers the first case, this
    // the second.
    m_PingTween.Kill();
    m_PingAnimationController->QueuePingStart();
    // The last shrink may have left the scale at zero.
    m_PingAnimationController->GetTransform().SetLocalScale(Vec3(kPingScale));
}

void NavigationButton::EndPing() {
    if (!std::exchange(m_IsPinging, false)) return;
    const float duration = m_PingAnimationController->QueuePingEnd();
    // The flag is already down while the end clip plays, so a new ping can start and call the
    // shrink off.
    m_PendingShrink = Conditional::Wait(duration).Do(Bind<&NavigationButton::ShrinkPing>(this));
}

void NavigationButton::OnValidate() {
    RequireFields({{"m_PingAnimationController", m_PingAnimationController}});
    if (!Node().GetComponent<Button>()) throw std::invalid_argument("its node needs a Button");
}

void NavigationButton::ShrinkPing() {
    m_PingTween =
        Tweens::Scale(m_PingAnimationController->GetTransform(), 0.0F, kPingShrinkDuration).SetEase(Ease::InBack);
}

}  // namespace SceneManagement
