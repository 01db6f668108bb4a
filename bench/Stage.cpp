#include "Stage.h"

namespace Bench {
namespace {

constexpr double kFrameTime = 1.0 / 60;
/// 2026-01-15 12:00 UTC.
constexpr int64_t kLaunchTime = 1'768'478'400'000;

Engine::HostOptions OptionsFor(std::string_view fixture, const std::filesystem::path& dataFolder) {
    Engine::HostOptions options = App::GameOptions();
    if (!fixture.empty()) options.contentFolder = std::filesystem::path(FIXTURES_FOLDER) / fixture;
    options.dataFolder = dataFolder;
    options.unixMilliseconds = kLaunchTime;
    return options;
}

}  // namespace

Stage::Stage(std::string_view fixture) : m_Game(OptionsFor(fixture, m_DataFolder.Path())) {}

const Engine::DrawList& Stage::Frame() {
    m_Game.Step(kFrameTime);
    return m_Game.BuildDrawList();
}

void Stage::Play(double seconds) {
    for (int frames = Engine::RoundToInt(seconds / kFrameTime); frames > 0; --frames) Frame();
}

}  // namespace Bench
