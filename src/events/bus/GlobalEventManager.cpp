#include "events/bus/GlobalEventManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ClassName.h"

namespace Events {

void GlobalEventManager::OnCreate() {
    SetupInstance(false);
    SkipStart();
}

EventListenerCollection& GlobalEventManager::OpenChannel(int channel) {
    return Instance()->m_Channels[channel];
}

EventListenerCollection& GlobalEventManager::RequireChannel(int channel, const std::type_info& eventClass) {
    auto& channels = Instance()->m_Channels;
    const auto known = channels.find(channel);
    if (known != channels.end()) return known->second;
    throw std::logic_error(fmt::format("No {} listeners for channel {}", SimpleClassName(eventClass), channel));
}

}  // namespace Events
