#include "framework/utility/TimedAction.h"

namespace OrrinCommon::inline Utilities {

void TimedAction::Update(float deltaTime) {
    m_Countdown -= deltaTime;
    while (m_Countdown < 0) {
        const float overdue = m_Countdown;
        m_Countdown += m_Period;
        Execute();
        // A run that gains no time would never catch up.
        if (!(m_Countdown > overdue)) m_Countdown = 0;
    }
}

}  // namespace OrrinCommon::inline Utilities
