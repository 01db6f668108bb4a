#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/events/GameEvent.h"
#include "framework/singletons/Module.h"

namespace OrrinCommon::inline GameEvents {

/// Knows every event asset by name: those of the folder "Events", and those made on request.
class GameEventModule final : public Module<GameEventModule> {
public:
    /// A name that no asset has gives a new event, and the same one from then on.
    GameEvent& GetOrCreate(std::string_view eventName);

private:
    using EventsByName = std::map<std::string, Ref<GameEvent>, std::less<>>;

    void OnCreate() override;
    void LoadAssetEvents();

    /// Missing when the folder could not be loaded.
    std::optional<EventsByName> m_EventsByName;
};

}  // namespace OrrinCommon::inline GameEvents
