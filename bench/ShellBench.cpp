#include <cstdint>
#include <stdexcept>

#include "Launch.h"
#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "shell/navigation/SceneTransitionManager.h"

namespace Bench {
namespace {

using namespace SceneManagement;

void MeasureLaunch(Report& report) {
    // What start-up waits for on purpose: the splash and its cover, the loader's pause, and the overlay's fade.
    constexpr double kWaitedSeconds = 1.2 + 0.25 + 0.2 + 0.35;
    // One at the loader's start, three around each of six scenes, four for the hand-over, and the overlay's stay.
    constexpr double kWaitedFrames = 1 + 3 * 6 + 4 + 30;
    constexpr double kFramesPerSecond = 60;

    const LaunchTimes times = TimeLaunch();
    const double waited = kWaitedSeconds + kWaitedFrames / kFramesPerSecond;
    report.AtMost("Launch: until the first frame is drawn", times.firstFrame, 0.5, "s");
    report.AtMost("Launch: what loading adds to the waits", times.untilBoard - waited, 0.5, "s");
    report.Note("Launch: the waits", waited, "s");
}

void MeasureIdleBoard(Report& report) {
    // Past all that starts late, the advertising last.
    constexpr double kWarmUpSeconds = 15;
    constexpr double kIdleSeconds = 10;

    Stage stage;
    stage.Play(kWarmUpSeconds);
    if (SceneTransitionManager::Instance()->CurrentSceneId() != SceneId::Board) {
        throw std::runtime_error("the game did not reach the board");
    }

    const int64_t allocations = Allocations([&stage] { stage.Play(kIdleSeconds); });
    report.Under("Idle board: a frame", CpuMilliseconds([&stage] { stage.Frame(); }), 0.5, "ms");
    report.AtMost("Idle board: draw calls", stage.Frame().DrawCallCount(), 20);
    report.AtMost("Idle board, 600 frames: allocations", allocations, 0);
}

}  // namespace

void MeasureShell(Report& report) {
    MeasureLaunch(report);
    MeasureIdleBoard(report);
}

}  // namespace Bench
