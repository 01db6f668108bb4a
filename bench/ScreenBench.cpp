#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"

namespace Bench {
namespace {

using Engine::Ref;
using Engine::SceneNode;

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

/// A wheel's notch each frame, down one tab's list to its end and back up, again and again.
constexpr int kScrollFrames = 600;

/// The tabs of the catalogue, each with the button that shows it. The first is shown when the catalogue opens.
const std::vector<std::pair<std::string_view, std::string_view>>& CatalogueTabs() {
    static const std::vector<std::pair<std::string_view, std::string_view>> tabs = {
        {"items", "Items"}, {"makers", "Sources"}, {"chests", "Chests"}, {"coins", "Currencies"}, {"rooms", "Rooms"},
    };
    return tabs;
}

Engine::ScrollView& PageView(std::string_view page) {
    const Ref<Engine::Scene> scene = Engine::SceneManager::Get().FindScene("Catalogue");
    const Ref<SceneNode> node = scene ? scene->Root().Find(fmt::format("Screen/Content/Book/Pages/{}", page)) : nullptr;
    const Ref<Engine::ScrollView> view = node ? node->GetComponent<Engine::ScrollView>() : nullptr;
    if (!view) throw std::runtime_error(fmt::format("the catalogue's page {} does not scroll", page));
    return *view;
}

/// Each of the catalogue's lists scrolled end to end in the finished game, where every chain has been found.
void MeasureCatalogueScrolls(Report& report) {
    Stage stage(kFinishedSave);
    stage.WaitFor("Shared/Hud/Bottom/Bar/Room");
    stage.Tap("Shared/Hud/Bottom/Bar/Room");
    stage.Play(kSettleSeconds);
    stage.WaitFor("Shared/Hud/Bottom/Bar/Catalogue");
    stage.Tap("Shared/Hud/Bottom/Bar/Catalogue");
    stage.TakeSlowestFrame();

    for (const auto& [name, page] : CatalogueTabs()) {
        const std::string button = fmt::format("Catalogue/Screen/Content/Tabs/{}", page);
        if (page != CatalogueTabs().front().second) {
            stage.WaitFor(button);
            stage.Tap(button);
        }
        stage.Play(kSettleSeconds);

        const Engine::ScrollView& view = PageView(page);
        const Engine::Vec2 at = Stage::PointOn(fmt::format("Catalogue/Screen/Content/Book/Pages/{}", page));
        // Towards the player leads down the list; 0 is its bottom end and 1 its top.
        float notches = -1;
        const auto frame = [&] {
            stage.Wheel(at, notches);
            const float position = view.NormalizedPosition().y;
            if (position <= 0) notches = 1;
            if (position >= 1) notches = -1;
        };
        const double slow = CpuMillisecondsAtPercentile(frame, kScrollFrames, kPercentile);
        const int64_t scrolling = Allocations([&frame] {
            for (int i = 0; i < kScrollFrames; ++i) frame();
        });
        // The finished game allocates now and then of its own, with the list standing still.
        const int64_t standing = Allocations([&stage] {
            for (int i = 0; i < kScrollFrames; ++i) stage.Frame();
        });
        const std::string what = fmt::format("The finished game's catalogue, {} scrolled", name);
        report.Under(what + ": a frame at the 99th percentile", slow, 1, "ms");
        report.Note(fmt::format("The same, {} frames standing still: allocations", kScrollFrames),
                    static_cast<double>(standing), "");
        report.AtMost(what + fmt::format(", {} frames: allocations beyond those", kScrollFrames),
                      static_cast<double>(scrolling - standing), 0);
    }
    report.Under("The slowest frame of the finished game's catalogue", stage.TakeSlowestFrame(), 16, "ms");
}

/// Every screen of a new install, each left standing.
void MeasureTour(Report& report) {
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

}  // namespace

void MeasureScreens(Report& report) {
    MeasureTour(report);
    MeasureCatalogueScrolls(report);
}

}  // namespace Bench
