#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// What the program is, where it keeps its files, and what it asks of the device.
class Application {
public:
    struct Setup {
        std::string version;
        std::filesystem::path dataFolder;
        bool isMobile = false;
    };

    static void Configure(Setup setup) { Get().setup = std::move(setup); }

    static const std::string& Version() { return Get().setup.version; }
    /// The folder that holds the player's saves.
    static const std::filesystem::path& PersistentDataPath() { return Get().setup.dataFolder; }
    static bool IsMobile() { return Get().setup.isMobile; }

    /// Frames per second that the window aims for; 0 or less leaves the pace to the display.
    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate; }

    static bool NeverSleep() { return Get().neverSleep; }
    static void SetNeverSleep(bool never) { Get().neverSleep = never; }

    /// Whether the outside services can be reached. The local ones always can, unless a test says otherwise.
    static bool IsInternetReachable() { return Get().isInternetReachable; }
    static void SetInternetReachable(bool reachable) { Get().isInternetReachable = reachable; }

    /// Runs `listener` when the player closes the game. A game that is killed gets no notice.
    static void AddQuittingListener(Action listener) { Get().quittingListeners.push_back(std::move(listener)); }
    /// Tells the listeners, once, and ends the run after this frame.
    static void Quit();
    static bool IsQuitting() { return Get().isQuitting; }

private:
    struct State {
        Setup setup;
        int targetFrameRate = 60;
        bool neverSleep = false;
        bool isInternetReachable = true;
        bool isQuitting = false;
        std::vector<Action> quittingListeners;
    };

    static State& Get() { return Runtime::Get<State>(); }
};

}  // namespace Engine
