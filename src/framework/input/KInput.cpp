/*
 * Answers questions about the primary pointer from two sources: flags and earlier positions come
 * from the shared state that KInputModule fills, while the current position is read from the
 * engine at the call. Drags are measured from the previous sample and swipes from the press, both
 * through the same projection.
 */
#include "framework/input/KInput.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "framework/input/KInputModule.h"

namespace OrrinCommon::inline TouchInput {
namespace {

/// Just over one, so that truncating a clamped travel gives -1, 0 or +1.
constexpr float kSwipeLimit = 1.1F;

}  // namespace

void KInput::Initialize() {
    // Asking for the instance is enough; the result is not needed.
    KInputModule::Instance();
}

bool KInput::MultiTouchEnabled() {
    return Engine::Input::MultiTouchEnabled();
}

void KInput::SetMultiTouchEnabled(bool enabled) {
    Engine::Input::SetMultiTouchEnabled(enabled);
}

Vec3 KInput::MousePosition() {
    return {Engine::Input::PointerPosition(), 0};
}

bool KInput::GetMouseButtonDown(int /*button*/) {
    return MouseDown();
}

bool KInput::GetMouseButtonUp(int /*button*/) {
    return MouseUp();
}

bool KInput::GetMouseButton(int /*button*/) {
    return MouseHold();
}

float KInput::GetDrag(const Vec3& axis, float sensitivity) {
    return GetDrag(MousePreviousPosition(), axis, sensitivity);
}

float KInput::GetDrag(const Vec3& mouseAnchorPosition, const Vec3& axis, float sensitivity) {
    if (!MouseHold()) return 0;
    return glm::dot(MousePosition() - mouseAnchorPosition, axis) * sensitivity / static_cast<float>(Screen::Width());
}

int KInput::GetSwipe(const Vec3& axis, float sensitivity, bool requireRelease) {
    State& state = Get();
    // The swipe of this press is already spent, and KInputModule allows another at the next press.
    if (requireRelease && !state.canSwipe) return 0;
    // On a screen 1000 pixels wide, a sensitivity of 5 turns 200 pixels into 1, and 150 into 0.75,
    // which truncates to 0.
    const float travel = std::clamp(GetDrag(state.mouseDownPosition, axis, sensitivity), -kSwipeLimit, kSwipeLimit);
    const int swipe = ToInt(travel);
    // Cleared without requireRelease too, so such a call also uses up the swipe for a later call
    // that requires a release.
    if (swipe != 0) state.canSwipe = false;
    return swipe;
}

int KInput::GetSwipe(float sensitivity, bool requireRelease) {
    return GetSwipe({1, 0, 0}, sensitivity, requireRelease);
}

KInput::State& KInput::Get() {
    return Runtime::Get<State>();
}

}  // namespace OrrinCommon::inline TouchInput
