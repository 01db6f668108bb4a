#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/content/BindableEvent.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/events/GameEvent.h"

namespace OrrinCommon::inline GameEvents {

/// Lets a scene answer named events without code: whichever of its events fires, it runs its response.
///
///     GameEventListener:
///       events: [events/RoomFinished, events/LevelUp]
///       response: {target: ../Confetti, call: SceneNode.SetActive, with: true}
///       responseDelay: 0.5
class GameEventListener final : public SceneBehaviour {
public:
    /// At most this many seconds of delay count as none.
    static constexpr float kLongestImmediateDelay = 0.01F;

    static void Describe(TypeInfo<GameEventListener>& type);

    const std::string& GetName() const { return m_ListenerName; }

    /// What the event carries is of no concern to the response. A delayed response waits in game time, and comes
    /// even if this listener has been switched off or destroyed by then.
    void OnEventFired(const std::any& args);

private:
    void OnEnable() override;
    void OnDisable() override;

    GameEvent::Handler Handler() { return Bind<&GameEventListener::OnEventFired>(this); }

    std::string m_ListenerName = "Unnamed Listener";
    std::vector<Ref<GameEvent>> m_Events;
    BindableEvent<> m_Response;
    float m_ResponseDelay = -1;
};

}  // namespace OrrinCommon::inline GameEvents
