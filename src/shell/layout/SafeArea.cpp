/*
 * Writes the screen's safe area into the anchors of a rectangle, then asks the `LayoutEngine` for
 * a solve so that constraints catch up. `OnUpdate` either fits in every frame or drives a timer,
 * whose check compares the screen with the values stored by the last fit.
 */
#include "shell/layout/SafeArea.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "framework/helpers/OwnComponent.h"
#include "framework/steps/Conditional.h"
#include "shell/layout/LayoutEngine.h"

namespace UI {
namespace {

constexpr float kFirstCheckDelay = 0.5F;
constexpr float kCheckPeriod = 1;
constexpr int kFramesUntilSolve = 2;
/// In pixels.
constexpr float kResolutionTolerance = 1;

}  // namespace

void SafeArea::Describe(TypeInfo<SafeArea>& type) {
    type.Field("m_SafeAreaTransform", &SafeArea::m_SafeAreaTransform);
    type.Field("m_AlwaysUpdate", &SafeArea::m_AlwaysUpdate);
    type.Field("m_Canvas", &SafeArea::m_Canvas);
    type.Operation("ApplySafeArea", &SafeArea::ApplySafeArea);
    type.Operation("CheckForChanges", &SafeArea::CheckForChanges);
}

void SafeArea::ApplySafeArea() {
    if (!m_SafeAreaTransform) return;
    m_LastSafeArea = Screen::SafeArea();
    m_LastResolution = Screen::Size();

    const Vec2 pixels = m_Canvas->PixelRect().Size();
    // On a canvas of 1000 by 2000 pixels, a safe area from (0, 100) to (1000, 1900) gives the
    // anchors (0, 0.05) and (1, 0.95). Zero offsets then put the edges exactly on the anchors.
    m_SafeAreaTransform->SetAnchors(m_LastSafeArea.Min() / pixels, m_LastSafeArea.Max() / pixels);
    m_SafeAreaTransform->SetOffsets(Vec2(0), Vec2(0));
    Conditional::WaitFrames(kFramesUntilSolve).Do([] { LayoutEngine::Run(); });
}

void SafeArea::CheckForChanges() {
    const Vec2 change = glm::abs(Screen::Size() - m_LastResolution);
    // A difference of up to one pixel on either axis does not count as a resize, but a change of
    // the safe area always does.
    const bool isResized = change.x > kResolutionTolerance || change.y > kResolutionTolerance;
    if (isResized || Screen::SafeArea() != m_LastSafeArea) ApplySafeArea();
}

void SafeArea::OnValidate() {
    DefaultToOwnComponent(m_Canvas, Node());
}

void SafeArea::OnCreate() {
    const Ref<Image> preview = m_SafeAreaTransform ? m_SafeAreaTransform->Node().GetComponent<Image>() : nullptr;
    if (preview) preview->SetEnabled(false);
    ApplySafeArea();
    m_Timer = TimedAction(Bind<&SafeArea::CheckForChanges>(this), kFirstCheckDelay, kCheckPeriod);
}

void SafeArea::OnUpdate() {
    m_AlwaysUpdate ? ApplySafeArea() : m_Timer.Update(Time::DeltaTime());
}

}  // namespace UI
