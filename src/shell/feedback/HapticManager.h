#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "events/records/InterfaceEvents.h"
#include "framework/variables/VariableKinds.h"

namespace Core {

/// Lets the player feel what happens on the boards, and plays the pulses that other features ask for.
/// Its listeners are the first on both boards' channels, so from its creation on it is safe to send there.
class HapticManager final : public SceneBehaviour {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Event, const auto& Train>
    void ListenOnBoards(Priority priority);
    template <class Event, const auto& Train>
    void PlayTrain(Event& evt);

    void OnGiveHaptic(RaziduveGiveHapticEvent& evt);
    void OnDisabledChanged(bool isDisabled);

    Ref<BoolVariable> m_HapticsDisabled;
};

}  // namespace Core
