#include "framework/events/GameEvent.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "framework/events/GameEventModule.h"

namespace OrrinCommon::inline GameEvents {

void GameEvent::Describe(TypeInfo<GameEvent>& type) {
    type.Operation("Invoke", static_cast<void (GameEvent::*)()>(&GameEvent::Invoke));
    type.Operation("InvokeInt", &GameEvent::InvokeInt);
    type.Operation("InvokeFloat", &GameEvent::InvokeFloat);
    type.Operation("InvokeBool", &GameEvent::InvokeBool);
    type.Operation("InvokeString", &GameEvent::InvokeString);
    type.Operation("ClearListeners", &GameEvent::ClearListeners);
}

Ref<GameEventModule> GameEvent::I() {
    return GameEventModule::Instance();
}

GameEvent& GameEvent::GetOrCreate(std::string_view eventName) {
    return I()->GetOrCreate(eventName);
}

int GameEvent::Invoke(const std::any& args) {
    return m_Listeners.Raise(
        args, [](const std::exception& error) { Log::Exception("Exception while looping through listeners", error); });
}

void GameEvent::RequireAdapter(const std::type_info& wanted) const {
    const GameEventAdapterBase& adapter = *m_Adapter;
    if (typeid(adapter) == wanted) return;
    throw std::logic_error(
        fmt::format("An adapter of type {} was already created for event {}, cannot create adapter of type {}",
                    FullClassName(typeid(adapter)), Name(), FullClassName(wanted)));
}

}  // namespace OrrinCommon::inline GameEvents
