#pragma once

#include <cstddef>
#include <map>
#include <typeinfo>
#include <vector>

#include "events/bus/EventListenerCollection.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace Events {

/// The channels that the game uses. The bus attaches no meaning to them.
namespace Channel {

inline constexpr int kGame = 0;
inline constexpr int kBoard = 1;
inline constexpr int kInventory = 2;

}  // namespace Channel

/// The event bus: one listener table for each channel. It is made by its first use.
class GlobalEventManager final : public SingletonBehaviourOf<GlobalEventManager> {
public:
    template <EventRecord T>
    static void AddListener(const EventListener<T>& handler, Priority priority = Priority::Normal,
                            int channel = Channel::kGame) {
        OpenChannel(channel).AddListener(handler, priority);
    }

    /// Removes one registration from every channel.
    template <EventRecord T>
    static void RemoveListener(const EventListener<T>& handler) {
        for (auto& [channel, table] : Instance()->m_Channels) table.RemoveListener(handler);
    }

    /// Throws `std::logic_error` when nothing has ever been registered on the channel.
    template <EventRecord T>
    static void SendEvent(T& evt, int channel = Channel::kGame) {
        const GlobalEventManager& bus = *Instance();
        const auto near = static_cast<size_t>(channel);
        EventListenerCollection* table = near < bus.m_NearChannels.size() ? bus.m_NearChannels[near] : nullptr;
        (table ? *table : RequireChannel(channel, typeid(T))).SendEvent(evt);
    }

protected:
    void OnCreate() override;

private:
    static EventListenerCollection& OpenChannel(int channel);
    static EventListenerCollection& RequireChannel(int channel, const std::type_info& eventClass);

    std::map<int, EventListenerCollection> m_Channels;
    /// The tables of the low channels, the ones the game uses, by number, so that a send finds them at once. Null where
    /// a channel has none yet.
    std::vector<EventListenerCollection*> m_NearChannels;
};

/// The bus as every feature calls it: `GEM::AddListener(Bind<&Grid::OnMove>(this), Priority::Low, m_Channel)`.
using GEM = GlobalEventManager;

inline namespace EventExtensions {

/// Sends a record that is already at hand, as a handler does that passes its own on to another channel.
template <EventRecord T>
T& SendGlobal(T& evt, int channel = Channel::kGame) {
    GEM::SendEvent(evt, channel);
    return evt;
}

}  // namespace EventExtensions
}  // namespace Events
