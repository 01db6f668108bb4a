#include "Launch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "app/Desktop.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "shell/startup/ProgressOverlay.h"

namespace Bench {
namespace {

using namespace OrrinCommon;

constexpr glm::ivec2 kWindow(540, 960);
/// In game time, which a slow machine does not use up any sooner.
constexpr double kPatience = 120;

/// All processes share this clock.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Prints the moments at which the first frame began and the second, and at which the overlay was gone. Then it quits.
class Stopwatch final : public SceneBehaviour {
private:
    void OnCreate() override { PrintMoment(); }

    void OnUpdate() override {
        if (Time::FrameCount() == 2) PrintMoment();
        if (!m_Overlay.IsSet()) m_Overlay = SceneManager::Get().FindFirst<Core::ProgressOverlay>();

        const bool isBoardReached = m_Overlay.IsSet() && !m_Overlay;
        if (isBoardReached) PrintMoment();
        if (isBoardReached || Time::Now() > kPatience) Application::Quit();
    }

    static void PrintMoment() { fmt::print("{}\n", Seconds()); }

    Ref<Core::ProgressOverlay> m_Overlay;
};

}  // namespace

LaunchTimes TimeLaunch() {
    // The graphics driver leaks.
    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS=detect_leaks=0 /proc/{}/exe {}",
                    getpid(), kLaunchOption);
    const double started = Seconds();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);

    double firstFrame = 0;
    double secondFrame = 0;
    double board = 0;
    if (!output || std::fscanf(output.get(), "%lf %lf %lf", &firstFrame, &secondFrame, &board) != 3) {
        throw std::runtime_error("the game did not reach the board");
    }
    return {.firstFrame = secondFrame - started, .untilBoard = board - firstFrame};
}

int PlayTimedLaunch() try {
    const TemporaryFolder newInstall;
    HostOptions options = App::GameOptions();
    options.dataFolder = newInstall.Path();
    App::PlayOnDesktop(options, {}, kWindow, [] { SingletonBehaviour::GetInstance<Stopwatch>(); });
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Exception(error);
    return EXIT_FAILURE;
}

}  // namespace Bench
