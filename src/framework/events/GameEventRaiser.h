#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/events/GameEvent.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon::inline GameEvents {

/// Lets a scene fire a named event without code, at once or after a delay. The event carries the raiser itself, as a
/// `Ref<GameEventRaiser>`.
///
///     GameEventRaiser: {gameEvent: events/DoorOpened, delay: 0.25}
///     onClick: {target: ../Door, call: GameEventRaiser.Raise}
class GameEventRaiser final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<GameEventRaiser>& type);

    /// A delay waits in real time, and ends without raising when the node is deactivated or destroyed first.
    void Raise();
    void RaiseNow();

private:
    Routine RaiseAfter(float seconds);

    Ref<GameEvent> m_GameEvent;
    FloatReference m_Delay;
};

}  // namespace OrrinCommon::inline GameEvents
