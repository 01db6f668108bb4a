/*
 * Finds the bus and its tables when the inline send path has no pointer at hand, and fills the two
 * caches it reads, `s_Sending` and `m_NearChannels`.
 */
#include "events/bus/GlobalEventManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ClassName.h"

namespace Events {

GlobalEventManager::~GlobalEventManager() {
    if (s_Sending == this) s_Sending = nullptr;
}

void GlobalEventManager::OnCreate() {
    s_Sending = nullptr;
    SetupInstance(false);
    SkipStart();
}

const GlobalEventManager& GlobalEventManager::FindForSending() {
    s_Sending = &*Instance();
    return *s_Sending;
}

EventListenerCollection& GlobalEventManager::OpenChannel(int channel) {
    GlobalEventManager& bus = *Instance();
    EventListenerCollection& table = bus.m_Channels[channel];
    // Channel -1 wraps to a huge value, so it fails the check below.
    const auto near = static_cast<size_t>(channel);
    // Map nodes never move, so the pointer stays good as channels are added.
    if (near < kNearChannels) bus.m_NearChannels[near] = &table;
    return table;
}

EventListenerCollection& GlobalEventManager::RequireChannel(int channel, const std::type_info& eventClass) {
    auto& channels = Instance()->m_Channels;
    // Unlike `[]`, `find` adds no table, so a send cannot open a channel.
    const auto known = channels.find(channel);
    if (known != channels.end()) return known->second;
    throw std::logic_error(fmt::format("No {} listeners for channel {}", SimpleClassName(eventClass), channel));
}

}  // namespace Events
