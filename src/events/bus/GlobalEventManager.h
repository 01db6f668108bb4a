#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <typeinfo>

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
        const GlobalEventManager& bus = s_Sending ? *s_Sending : FindForSending();
        const auto near = static_cast<size_t>(channel);
        EventListenerCollection* table = near < kNearChannels ? bus.m_NearChannels[near] : nullptr;
        (table ? *table : RequireChannel(channel, typeid(T))).SendEvent(evt);
    }

    ~GlobalEventManager() override;

protected:
    void OnCreate() override;

private:
    /// Higher channels, and negative ones, are found in the map.
    static constexpr size_t kNearChannels = 64;

    /// The instance, which it also keeps at hand for the next sends.
    static const GlobalEventManager& FindForSending();
    static EventListenerCollection& OpenChannel(int channel);
    static EventListenerCollection& RequireChannel(int channel, const std::type_info& eventClass);

    std::map<int, EventListenerCollection> m_Channels;
    /// The tables of the low channels, the ones the game uses, by number, so that a send finds them at once. Null where
    /// a channel has none yet.
    std::array<EventListenerCollection*, kNearChannels> m_NearChannels{};

    /// What `Instance` answered the last send. Forgotten when that bus is destroyed, as it is with its run, and when
    /// another is made, which may take its place.
    static inline constinit const GlobalEventManager* s_Sending = nullptr;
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
