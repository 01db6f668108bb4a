#pragma once

#include <set>

#include "engine/core/Runtime.h"
#include "engine/device/Application.h"

namespace Engine {

enum class OutsideService { Ads, Analytics, Crashes, Attribution, Social, RemoteConfig, AssetCatalogue };

/// Lets tests and tools make the local services fail. Each says what its failure looks like.
class Outages {
public:
    static void Begin(OutsideService service) { Get().down.insert(service); }
    static void End(OutsideService service) { Get().down.erase(service); }

    static bool IsDown(OutsideService service) { return Get().down.contains(service); }
    /// For the services that can do nothing without a connection.
    static bool IsOutOfReach(OutsideService service) { return IsDown(service) || !Application::IsInternetReachable(); }

private:
    struct State {
        std::set<OutsideService> down;
    };

    static State& Get() { return Runtime::Get<State>(); }
};

}  // namespace Engine
