/*
 * Eases the bar towards the target on every update until the node is removed. The bar's own fill
 * holds the eased state and the percentage derives from it, so the two agree. Begin must precede
 * the first update, which needs both references.
 */
#include "shell/startup/ProgressOverlay.h"

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/content/Resources.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/steps/Conditional.h"

namespace Core {
namespace {

/// Per second.
constexpr float kSharpness = 6;
constexpr float kPercent = 100;
constexpr int kSettleFrames = 30;
constexpr float kFadeDuration = 0.35F;
constexpr int kFramesUntilUnload = 2;

}  // namespace

void ProgressOverlay::Begin(Image& bar, Text& label) {
    SceneManager::Get().KeepAcrossLoads(Node());
    m_Bar = bar;
    m_Label = label;
    Show(0);
}

void ProgressOverlay::Finish() {
    Conditional::WaitFrames(kSettleFrames).Do(Bind<&ProgressOverlay::FadeOut>(this));
}

void ProgressOverlay::OnUpdate() {
    // At 60 frames a second the factor is 0.1: a bar at 0.5 with a target of 1 moves to 0.55.
    Show(Lerp(m_Bar->FillAmount(), m_Progress, Time::DeltaTime() * kSharpness));
}

void ProgressOverlay::Show(float fill) {
    m_Bar->SetFillAmount(fill);
    m_Label->SetText(fmt::format("{}%", RoundToInt(fill * kPercent)));
}

void ProgressOverlay::FadeOut() {
    m_Progress = 1;
    Tweens::Fade(*Node().GetComponent<CanvasGroup>(), 0, kFadeDuration)
        .SetEase(Ease::InQuad)
        .OnComplete(Bind<&ProgressOverlay::Remove>(this));
}

void ProgressOverlay::Remove() {
    Destroy(Node());
    // Bound to a free function, so it needs nothing of this overlay, whose node is already being
    // destroyed.
    Conditional::WaitFrames(kFramesUntilUnload).Do(Bind<&Resources::UnloadUnused>());
}

}  // namespace Core
