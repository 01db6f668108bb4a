#include "framework/events/GameEventRaiser.h"

#include <limits>

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline GameEvents {

void GameEventRaiser::Describe(TypeInfo<GameEventRaiser>& type) {
    type.Field("gameEvent", &GameEventRaiser::m_GameEvent);
    type.Field("delay", &GameEventRaiser::m_Delay);
    type.Operation("Raise", &GameEventRaiser::Raise);
    type.Operation("RaiseNow", &GameEventRaiser::RaiseNow);
}

void GameEventRaiser::Raise() {
    const float delay = m_Delay.Value();
    if (delay < std::numeric_limits<float>::denorm_min()) return RaiseNow();
    StartRoutine(RaiseAfter(delay));
}

void GameEventRaiser::RaiseNow() {
    m_GameEvent->Invoke(Ref<GameEventRaiser>(this));
}

Routine GameEventRaiser::RaiseAfter(float seconds) {
    co_await Wait::RealSeconds(seconds);
    RaiseNow();
}

}  // namespace OrrinCommon::inline GameEvents
