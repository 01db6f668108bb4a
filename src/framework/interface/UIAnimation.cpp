/*
 * Registers the settings that the animations share and runs a show at once or after its delay.
 */
#include "framework/interface/UIAnimation.h"

namespace OrrinCommon::inline Interface {

void UIAnimation::Describe(TypeInfo<UIAnimation>& type) {
    type.Field("delay", &UIAnimation::m_Delay);
    type.Field("duration", &UIAnimation::m_Duration);
    type.Field("useUnscaledTime", &UIAnimation::m_UseUnscaledTime);
    type.Operation("FadeIn", &UIAnimation::FadeIn);
    type.Operation("FadeOut", &UIAnimation::FadeOut);
    type.Operation("Fade", &UIAnimation::Fade);
}

Conditional UIAnimation::AfterDelay(Action show) {
    // The default of -1 runs the action here and returns an empty Conditional, while 0 still goes
    // through Wait.
    if (const float delay = m_Delay.Value(); delay >= 0) return Conditional::Wait(delay).Do(std::move(show));
    show();
    return {};
}

}  // namespace OrrinCommon::inline Interface
