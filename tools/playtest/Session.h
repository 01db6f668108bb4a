#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "playtest/LogWatch.h"

namespace Playtest {

/// The game under test, from its first launch through every restart, played frame by frame on a simulated clock.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;
    /// The end of the year 9999, in Unix milliseconds. The device's clock goes no further, nor back beyond 1970.
    static constexpr double kLatestTime = 253'402'300'799'999;

    /// Launches the game and plays its first frame. `options` must set the clock.
    explicit Session(Engine::HostOptions options, Core::BuildSettings settings = {},
                     LogWatch::Echo echo = LogWatch::Echo::Everything);

    void Step(int frames = 1);
    /// Plays as many frames as come closest to this time.
    void Wait(double seconds) { Step(FramesIn(seconds)); }
    static int FramesIn(double seconds) { return Engine::RoundToInt(seconds * kFramesPerSecond); }

    /// Kills the game and launches it again with the device's clock moved on, or back, by this much.
    void Restart(double secondsAway);

    /// Changes the world outside the game: now, and again before the first frame of every later launch.
    void Arrange(std::function<void()> change);

    /// What the settings file holds under a key, whatever the game has in memory.
    std::optional<std::string> Saved(std::string_view key) const;

    void SaveScreenshot(const std::filesystem::path& file);

    const std::filesystem::path& DataFolder() const { return m_Options.dataFolder; }

    LogWatch& Log() { return m_Log; }
    /// The numbers that the script has noted, by the names of their variables.
    std::map<std::string, double>& Notes() { return m_Notes; }

private:
    void Launch();

    LogWatch m_Log;
    Engine::HostOptions m_Options;
    Core::BuildSettings m_Settings;
    std::vector<std::function<void()>> m_Arrangements;
    std::map<std::string, double> m_Notes;
    std::optional<App::Game> m_Game;
};

}  // namespace Playtest
