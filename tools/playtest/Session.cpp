/*
 * Runs the game in fixed frames and replaces it at each restart. The log, the notes, the options
 * and the arrangements belong to the session, so they outlast any one game.
 */
#include "playtest/Session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Files.h"
#include "engine/device/DeviceClock.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/storage/PrefsStore.h"

namespace Playtest {

using namespace Engine;

Session::Session(HostOptions options, Core::BuildSettings settings, LogWatch::Echo echo)
    : m_Log(echo), m_Options(std::move(options)), m_Settings(std::move(settings)) {
    Launch();
}

void Session::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) m_Game->Step(1.0 / kFramesPerSecond);
}

void Session::Restart(double secondsAway) {
    const auto now = static_cast<double>(DeviceClock::Get().UnixMilliseconds());
    // Clamped while still a double, so a huge jump stops at the limit instead of overflowing the
    // integer; 1.5 seconds adds 1500.
    m_Options.unixMilliseconds = ToInt<int64_t>(std::clamp(std::round(now + secondsAway * 1000), 0.0, kLatestTime));
    // A player's second launch does not repeat the luck of the first.
    ++m_Options.seed;
    Launch();
}

void Session::Arrange(std::function<void()> change) {
    m_Arrangements.emplace_back(std::move(change))();
}

std::optional<std::string> Session::Saved(std::string_view key) const {
    for (auto& [savedKey, value] : SettingsFile(m_Options.dataFolder / PrefsStore::kFileName).Read()) {
        if (savedKey == key) return std::move(value);
    }
    return std::nullopt;
}

void Session::SaveScreenshot(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    ReplaceFile(file, EncodePng(m_Game->Screenshot()));
}

void Session::Launch() {
    // emplace destroys the old game before it builds the next, so the two never run side by side.
    m_Game.emplace(m_Options, m_Settings);
    for (const auto& change : m_Arrangements) change();
    Step();
}

}  // namespace Playtest
