/*
 * Runs the whole game one simulated frame at a time and feeds it pointer input, so that a
 * benchmark can visit screens and time them. Taps, drags and waits look up their targets through
 * Playtest::Target. Input is posted ahead of the frame that is to take it in. All playing passes
 * through Frame, which keeps the highest processor time until TakeSlowestFrame hands it out and
 * resets it.
 */
#include "Stage.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Measure.h"
#include "engine/input/Input.h"
#include "playtest/Target.h"

namespace Bench {
namespace {

constexpr double kFrameTime = 1.0 / 60;
/// 2026-01-15 12:00 UTC.
constexpr int64_t kLaunchTime = 1'768'478'400'000;
/// As long as a player's finger rests on the glass.
constexpr double kTapSeconds = 0.05;
constexpr double kDragSeconds = 0.25;
constexpr int kDrawnFrameInterval = 60;

Engine::HostOptions OptionsFor(std::string_view fixture, const std::filesystem::path& dataFolder,
                               Engine::Display* display) {
    Engine::HostOptions options = App::GameOptions();
    options.display = display;
    if (!fixture.empty()) options.contentFolder = std::filesystem::path(FIXTURES_FOLDER) / fixture;
    options.dataFolder = dataFolder;
    options.unixMilliseconds = kLaunchTime;
    return options;
}

Engine::HostOptions OptionsFor(const SavedGame& save, const std::filesystem::path& dataFolder) {
    // The game plays on a copy, so what it saves leaves the fixture unchanged. The copy is
    // complete before the game is built, as it is made while m_Game's argument is evaluated.
    std::filesystem::copy(std::filesystem::path(FIXTURES_FOLDER) / save.fixture / "data", dataFolder,
                          std::filesystem::copy_options::recursive);
    Engine::HostOptions options = App::GameOptions();
    options.dataFolder = dataFolder;
    options.unixMilliseconds = save.launchTime;
    return options;
}

Engine::Vec2 TouchPoint(std::string_view target) {
    return Playtest::Target(std::string(target)).TouchPoint();
}

}  // namespace

// m_DataFolder has to stay declared before m_Game, because its path is read while the game's
// options are built.
Stage::Stage(std::string_view fixture, Engine::Display* display)
    : m_Game(OptionsFor(fixture, m_DataFolder.Path(), display)), m_IsDrawing(display != nullptr) {}

Stage::Stage(const SavedGame& save) : m_Game(OptionsFor(save, m_DataFolder.Path())), m_IsDrawing(false) {}

const Engine::DrawList& Stage::Frame() {
    const double begin = ThreadCpuMilliseconds();
    m_Game.Step(kFrameTime);
    // Without a display the count stands still, as && stops early. With one, frames 60, 120 and so
    // on are drawn and the others only build their list.
    const bool isDrawn = m_IsDrawing && ++m_Frames % kDrawnFrameInterval == 0;
    const Engine::DrawList& list = isDrawn ? m_Game.Draw() : m_Game.BuildDrawList();
    m_SlowestFrame = std::max(m_SlowestFrame, ThreadCpuMilliseconds() - begin);
    return list;
}

void Stage::Play(double seconds) {
    for (int frames = Engine::RoundToInt(seconds / kFrameTime); frames > 0; --frames) Frame();
}

void Stage::Tap(std::string_view target) {
    const Engine::Vec2 at = TouchPoint(target);
    Engine::Input::Post(Engine::PointerMoved{at});
    Engine::Input::Post(Engine::PointerPressed{at, Engine::PointerButton::Primary});
    Play(kTapSeconds);
    // Three frames have passed with the finger down; one more takes in the release.
    Engine::Input::Post(Engine::PointerReleased{at, Engine::PointerButton::Primary});
    Frame();
}

void Stage::Drag(std::string_view from, std::string_view to) {
    const Engine::Vec2 start = TouchPoint(from);
    const Engine::Vec2 end = TouchPoint(to);
    Engine::Input::Post(Engine::PointerMoved{start});
    Engine::Input::Post(Engine::PointerPressed{start, Engine::PointerButton::Primary});
    Frame();
    const int frames = Engine::RoundToInt(kDragSeconds / kFrameTime);
    for (int frame = 1; frame <= frames; ++frame) {
        // The 15 steps run from 1/15 of the way to 15/15, so the last move reaches the end before
        // the release. Without the cast the integer division would give 0 until the last step.
        Engine::Input::Post(Engine::PointerMoved{start + (end - start) * (static_cast<float>(frame) / frames)});
        Frame();
    }
    Engine::Input::Post(Engine::PointerReleased{end, Engine::PointerButton::Primary});
    Frame();
}

Engine::Vec2 Stage::PointOn(std::string_view target) {
    return TouchPoint(target);
}

void Stage::Wheel(Engine::Vec2 at, float notches) {
    Engine::Input::Post(Engine::PointerMoved{at});
    Engine::Input::Post(Engine::WheelTurned{{0, notches}});
    Frame();
}

// Tests before it plays, so a target that is ready costs no frame. The default of 20 seconds
// allows 1200 frames and 1201 tries; only the last failure is passed on, with the target's name in
// front.
void Stage::WaitFor(std::string_view target, double seconds) {
    for (int frames = Engine::RoundToInt(seconds / kFrameTime);; --frames) {
        try {
            TouchPoint(target);
            return;
        } catch (const std::runtime_error& error) {
            if (frames <= 0) throw std::runtime_error(fmt::format("{}: {}", target, error.what()));
        }
        Frame();
    }
}

void Stage::PlayFirstMoves() {
    WaitFor("Board/HowToPlay/Card/Continue");
    Tap("Board/HowToPlay/Card/Continue");
    Play(1);
    WaitFor("slot:30");
    Drag("slot:30", "slot:31");
    Play(1);
    Tap("slot:32");
    Play(1);
}

double Stage::TakeSlowestFrame() {
    return std::exchange(m_SlowestFrame, 0);
}

}  // namespace Bench
