#include "framework/events/GameEventListener.h"

#include <memory>

#include "engine/content/TypeInfo.h"
#include "framework/steps/Conditional.h"

namespace OrrinCommon::inline GameEvents {

void GameEventListener::Describe(TypeInfo<GameEventListener>& type) {
    type.Field("listenerName", &GameEventListener::m_ListenerName);
    type.Field("events", &GameEventListener::m_Events);
    type.Field("response", &GameEventListener::m_Response);
    type.Field("responseDelay", &GameEventListener::m_ResponseDelay);
}

void GameEventListener::OnEventFired(const std::any& /*args*/) {
    if (m_ResponseDelay <= kLongestImmediateDelay) return m_Response.Invoke();
    // The wait keeps its own copy of the wired calls, so that it outlives this component.
    auto response = std::make_shared<BindableEvent<>>();
    Codec<BindableEvent<>>::Copy(m_Response, *response, Remap());
    Conditional::Wait(m_ResponseDelay).Do({Owner::None(), [response] { response->Invoke(); }});
}

void GameEventListener::OnEnable() {
    for (const Ref<GameEvent> event : m_Events) {
        if (event) event->AddListener(Handler());
    }
}

void GameEventListener::OnDisable() {
    for (const Ref<GameEvent> event : m_Events) {
        if (event) event->RemoveListener(Handler());
    }
}

}  // namespace OrrinCommon::inline GameEvents
