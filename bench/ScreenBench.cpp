#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"

namespace Bench {
namespace {

/// Long enough for a screen's arrival and every pop-in on it to end.
constexpr double kSettleSeconds = 3;
/// Ten seconds, in which the game clock ticks and saves ten times.
constexpr int kIdleFrames = 600;
constexpr double kIdleSeconds = 10;
constexpr double kPercentile = 0.99;

/// A place that the player can stand and look at, and the taps that take them there from the one before.
struct Screen {
    std::string_view name;
    std::vector<std::string_view> taps;
};

const std::vector<Screen>& Tour() {
    static const std::vector<Screen> tour = {
        {"Board", {}},
        {"Board, the energy popup", {"Shared/Hud/Top/Bar/Energy"}},
        {"Board, the level popup", {"Shared/Popup/Panel/Exit", "Shared/Hud/Top/Bar/Level"}},
        {"Board, the settings open", {"Shared/Popup/Panel/Exit", "Shared/Hud/Top/Bar/Buttons/Settings/Gear"}},
        {"Board, an item's page", {"Shared/Hud/Top/Bar/Buttons/Settings/Gear", "Board/Screen/Content/Info/Row/Item"}},
        {"Inventory", {"Shared/Popup/Panel/Exit", "Shared/Hud/Bottom/Bar/Inventory"}},
        {"Room", {"Shared/Hud/Bottom/Bar/Board", "Shared/Hud/Bottom/Bar/Room"}},
        {"Catalogue, items", {"Shared/Hud/Bottom/Bar/Catalogue"}},
        {"Catalogue, makers", {"Catalogue/Screen/Content/Tabs/Sources"}},
        {"Catalogue, chests", {"Catalogue/Screen/Content/Tabs/Chests"}},
        {"Catalogue, coins", {"Catalogue/Screen/Content/Tabs/Currencies"}},
        {"Catalogue, rooms", {"Catalogue/Screen/Content/Tabs/Rooms"}},
        {"Shop", {"Shared/Hud/Top/Bar/Buttons/Exit/Button", "Shared/Hud/Top/Bar/Buttons/Shop"}},
    };
    return tour;
}

}  // namespace

void MeasureScreens(Report& report) {
    Stage stage;
    stage.PlayFirstMoves();
    stage.TakeSlowestFrame();

    for (const Screen& screen : Tour()) {
        for (const std::string_view target : screen.taps) {
            stage.WaitFor(target);
            stage.Tap(target);
        }
        stage.Play(kSettleSeconds);

        const auto frame = [&stage] { stage.Frame(); };
        const double slow = CpuMillisecondsAtPercentile(frame, kIdleFrames, kPercentile);
        const int64_t allocations = Allocations([&stage] { stage.Play(kIdleSeconds); });
        const std::string name(screen.name);
        report.Under(name + ": a frame at the 99th percentile", slow, 1, "ms");
        report.AtMost(name + ", 600 idle frames: allocations", static_cast<double>(allocations), 0);
    }
    report.Under("The slowest frame after start-up, on every screen and between them", stage.TakeSlowestFrame(), 16,
                 "ms");
}

}  // namespace Bench
