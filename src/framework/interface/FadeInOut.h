#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace OrrinCommon::inline Interface {

/// Covers the whole screen, runs a caller's step behind the cover, and uncovers it again. It outlasts scene loads, so
/// that step may load a scene. It uses the canvas and image that its node has, or else builds ones that take no input.
///
/// Durations are seconds of game time. Transitions are not queued: start one only while none is running.
class FadeInOut final : public SingletonBehaviourOf<FadeInOut> {
public:
    static constexpr float kDefaultDuration = 0.7F;
    static constexpr float kDefaultOutShare = 0.6F;

    static void Describe(TypeInfo<FadeInOut>& type);

    /// `durationOutPercent` is the share of the duration, from 0 to 1, that covering takes. With next to no duration,
    /// `onOut` runs in this call and nothing is shown.
    void DoTransition(Action onOut, float duration = kDefaultDuration, const Color& color = Color::Black(),
                      float durationOutPercent = kDefaultOutShare);
    /// Leaves the look to a material: its "_Transition" goes from 0 to 1 while its "_In" is 1, and back while that is
    /// -1. This one plays however short it is.
    void DoTransition(Action onOut, float duration, const Color& color, float durationOutPercent, Material& material);

    /// Covers the screen and leaves it covered.
    void Out(Action onOut, float outDuration, const Color& color);
    void In(float inDuration);

private:
    void OnStart() override;

    void SetUp();
    void BuildOverlay();
    void ShowOverlay(const Color& color, Ref<Material> material);
    void HideOverlay() { m_Canvas->SetEnabled(false); }
    void SetColor(const Color& color) { m_Image->SetColor(color); }
    void Cover(const Color& color, float duration, Action onCovered);
    void Uncover(const Color& color, float duration);

    Ref<Canvas> m_Canvas;
    Ref<Image> m_Image;
};

}  // namespace OrrinCommon::inline Interface
