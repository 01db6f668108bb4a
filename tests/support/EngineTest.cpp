/*
 * Runs a host inside the test process and gives tests short ways to step it, feed it content and
 * look into its scenes. The options lead to a temporary folder and record sounds and pulses in the
 * fixture, so both outlast a relaunch. Time passes only through Step, on which Play is built.
 */
#include "support/EngineTest.h"

#include "engine/core/Errors.h"

namespace Testing {

using namespace Engine;

// The options use the path of m_Folder, so that member must stay declared before m_Options.
EngineTest::EngineTest(std::function<void(TypeRegistry&)> registerTypes)
    : m_Options{.version = "1.2.3",
                .contentFolder = m_Folder.Path() / "content",
                .builtFolder = BuildFolder() / "assets",
                .dataFolder = m_Folder.Path() / "data",
                .audio = {.observer = [this](const PlayedSound& sound) { m_Sounds.push_back(sound); }},
                .haptics = [this](HapticPulse pulse) { m_Pulses.push_back(pulse); },
                .unixMilliseconds = kLaunchTime,
                .registerTypes = std::move(registerTypes)} {
    Relaunch();
}

void EngineTest::Relaunch() {
    // Destroys the running host before it builds the next, so the two never overlap.
    m_Host.emplace(m_Options);
}

void EngineTest::UseGameContent() {
    m_Options.contentFolder = SourceFolder() / "content";
    Relaunch();
}

void EngineTest::Step(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) m_Host->Step(frameTime);
}

void EngineTest::Play(double seconds) {
    // 2 seconds are 120 frames; 0.51 seconds would be 30.6 and become 31.
    Step(RoundToInt(seconds / kFrameTime));
}

Scene& EngineTest::AddScene(std::string_view yaml, const std::string& name) {
    return SceneManager::Get().AddScene(name, ContentNode::Parse(yaml, name + ".yaml"));
}

void EngineTest::WriteContent(const std::string& relativePath, std::string_view text) const {
    m_Folder.Write("content/" + relativePath, text);
}

SceneNode& EngineTest::Node(std::string_view path) {
    // When several scenes have a node at this path, the first scene wins.
    for (const auto& scene : SceneManager::Get().Scenes()) {
        if (const Ref<SceneNode> node = scene->Root().Find(path)) return *node;
    }
    throw std::invalid_argument(fmt::format("No scene has the node {}", path));
}

std::string EngineTest::ContentErrorOf(const std::function<void()>& work) {
    try {
        // Exceptions of other types pass through to the test.
        work();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(no content error)";
}

}  // namespace Testing
