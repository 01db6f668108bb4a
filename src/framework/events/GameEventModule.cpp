#include "framework/events/GameEventModule.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Resources.h"

namespace OrrinCommon::inline GameEvents {

GameEvent& GameEventModule::GetOrCreate(std::string_view eventName) {
    if (!m_EventsByName) {
        throw std::logic_error("The events are not loaded. Do not call GetOrCreate while objects are being torn down.");
    }
    Ref<GameEvent>& event = (*m_EventsByName)[std::string(eventName)];
    if (!event) {
        event = Resources::Create<GameEvent>();
        event->SetName(std::string(eventName));
    }
    return *event;
}

void GameEventModule::OnCreate() {
    Module::OnCreate();
    LoadAssetEvents();
}

void GameEventModule::LoadAssetEvents() {
    EventsByName events;
    for (const Ref<GameEvent> event : Resources::LoadAll<GameEvent>("Events")) {
        if (!events.emplace(event->Name(), event).second) {
            throw std::runtime_error(fmt::format("Two events are named '{}'", event->Name()));
        }
    }
    m_EventsByName = std::move(events);
}

}  // namespace OrrinCommon::inline GameEvents
