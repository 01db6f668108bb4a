#include "events/bus/GlobalEventManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ClassName.h"

namespace Events {

void GlobalEventManager::OnCreate() {
    SetupInstance(false);
    SkipStart();
}

namespace {

/// Higher channels, and negative ones, are found in the map.
constexpr int kNearChannels = 64;

}  // namespace

EventListenerCollection& GlobalEventManager::OpenChannel(int channel) {
    GlobalEventManager& bus = *Instance();
    EventListenerCollection& table = bus.m_Channels[channel];
    if (channel >= 0 && channel < kNearChannels) {
        const auto near = static_cast<size_t>(channel);
        if (near >= bus.m_NearChannels.size()) bus.m_NearChannels.resize(near + 1, nullptr);
        bus.m_NearChannels[near] = &table;
    }
    return table;
}

EventListenerCollection& GlobalEventManager::RequireChannel(int channel, const std::type_info& eventClass) {
    auto& channels = Instance()->m_Channels;
    const auto known = channels.find(channel);
    if (known != channels.end()) return known->second;
    throw std::logic_error(fmt::format("No {} listeners for channel {}", SimpleClassName(eventClass), channel));
}

}  // namespace Events
