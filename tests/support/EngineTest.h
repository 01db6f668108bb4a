#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/content/TypeRegistry.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneManager.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace Testing {

/// A running engine without a window, on a simulated clock, with an empty content folder and an empty data folder of
/// its own. The game's built art and sounds are at hand.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;
    /// 2026-01-15 12:00 UTC.
    static constexpr int64_t kLaunchTime = 1'768'478'400'000;

    explicit EngineTest(std::function<void(Engine::TypeRegistry&)> registerTypes = {});

    /// Kills the run and starts another with `m_Options` as they are now.
    void Relaunch();
    /// Relaunches on the game's own content.
    void UseGameContent();

    void Step(int frames = 1, double frameTime = kFrameTime);
    /// Plays as many frames as come closest to this time.
    void Play(double seconds);

    /// Adds a scene from YAML text, which messages call `name`.yaml.
    static Engine::Scene& AddScene(std::string_view yaml, const std::string& name = "Test");
    /// Writes a file of the test's content folder.
    void WriteContent(const std::string& relativePath, std::string_view text) const;

    /// The node at a path from the top of any loaded scene. Throws when there is none.
    static Engine::SceneNode& Node(std::string_view path);
    template <class T>
    static T& Get(std::string_view path) {
        return *Node(path).GetComponent<T>();
    }

    /// The message of the `ContentError` that `work` throws, or a note that it threw none.
    static std::string ContentErrorOf(const std::function<void()>& work);

    LogCapture m_Log;
    TemporaryFolder m_Folder;
    /// Every sound started and every pulse felt so far, over all runs.
    std::vector<Engine::PlayedSound> m_Sounds;
    std::vector<Engine::HapticPulse> m_Pulses;
    Engine::HostOptions m_Options;
    std::optional<Engine::Host> m_Host;
};

}  // namespace Testing
