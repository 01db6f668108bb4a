/*
 * Feeds a repeating timer from its own updates and writes the smoothed frame rate to a label at
 * each run.
 */
#include "framework/utility/FPSCounter.h"

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "framework/helpers/OwnComponent.h"

namespace OrrinCommon::inline Utilities {

void FPSCounter::Describe(TypeInfo<FPSCounter>& type) {
    type.Field("text", &FPSCounter::m_Text);
}

void FPSCounter::OnValidate() {
    DefaultToOwnComponent(m_Text, Node());
}

void FPSCounter::OnCreate() {
    constexpr float kRefreshPeriod = 0.5F;
    // Countdown and period are equal, so the label is first written after half a second, not at
    // once.
    m_Timer = TimedAction(Bind<&FPSCounter::ShowRate>(this), kRefreshPeriod, kRefreshPeriod);
}

void FPSCounter::OnUpdate() {
    m_Timer.Update(Time::DeltaTime());
}

void FPSCounter::ShowRate() {
    // A smoothed frame time of 0.03125 seconds shows as 32.
    m_Text->SetText(fmt::format("FPS: {}", ToInt(1 / Time::SmoothDeltaTime())));
}

}  // namespace OrrinCommon::inline Utilities
