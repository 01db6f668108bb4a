#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "engine/graphics/Display.h"
#include "engine/scene/SceneManager.h"
#include "framework/variables/VariableKinds.h"
#include "rooms/core/RoomItemManager.h"
#include "rooms/ui/RoomUpgradePanel.h"
#include "shell/navigation/SceneTransitionManager.h"

namespace Bench {
namespace {

using Engine::Ref;
using Engine::SceneNode;
using Rooms::UI::RoomUpgradePanel;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;

constexpr double kWarmUpSeconds = 15;
constexpr int kPurchases = 5;
constexpr int kChainPanels = 4;
constexpr int kRooms = 5;
/// Long enough for a house advertisement to pay for a block, and for the next block to be offered.
constexpr double kAfterPurchaseSeconds = 6;
/// Beyond this many purchases and waits a room is taken not to finish.
constexpr int kMostSteps = 80;
constexpr double kBytesPerMegabyte = 1 << 20;
constexpr std::string_view kNextRoom = "Room/Screen/NextRoom/Card/Next";

auto Variable(const std::string& name) {
    const auto variable = OrrinCommon::Var::Get<OrrinCommon::IntVariable>(name, true);
    if (!variable) throw std::runtime_error(fmt::format("there is no variable {}", name));
    return variable;
}

/// The panel of the chain whose block is on offer now.
Ref<RoomUpgradePanel> PanelOnOffer() {
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        if (scene->Name() != "Room") continue;
        for (int chain = 0; chain < kChainPanels; ++chain) {
            const Ref<SceneNode> unlock = scene->Root().Find(fmt::format("Screen/Panels/Chain{}/Unlock", chain));
            if (unlock && unlock->ActiveInHierarchy()) {
                return scene->Root()
                    .Find(fmt::format("Screen/Panels/Chain{}", chain))
                    ->GetComponent<RoomUpgradePanel>();
            }
        }
    }
    return nullptr;
}

/// The panel whose picker waits for a look to be chosen, as it does once an advertisement has paid for the block.
Ref<RoomUpgradePanel> PanelChoosing() {
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        if (scene->Name() != "Room") continue;
        for (int chain = 0; chain < kChainPanels; ++chain) {
            const auto panel =
                scene->Root().Find(fmt::format("Screen/Panels/Chain{}", chain))->GetComponent<RoomUpgradePanel>();
            if (panel && panel->IsChoosing()) return panel;
        }
    }
    return nullptr;
}

void ChooseFirstLook(Stage& stage, RoomUpgradePanel& panel) {
    panel.PreviewItemUpgrade(0);
    stage.Play(0.6);
    panel.UpgradeItemButton();
}

int CurrentRoom() {
    return Rooms::RoomItemManager::CurrentRoomIndex();
}

void EnterRoom(Stage& stage) {
    if (SceneTransitionManager::Instance()->CurrentSceneId() == SceneId::Room) return;
    if (!SceneTransitionManager::Instance()->ChangeScene(SceneId::Room)) {
        throw std::runtime_error("the room could not be entered");
    }
    stage.Play(2);
}

/// The first room's hints end by sending the player back to the board for a while, and keep the finger off all else.
void LeaveHints(Stage& stage) {
    constexpr std::string_view kBoard = "Shared/Hud/Bottom/Bar/Board";
    constexpr std::string_view kRoom = "Shared/Hud/Bottom/Bar/Room";
    constexpr double kPatience = 2;
    try {
        stage.WaitFor(kNextRoom, kPatience);
    } catch (const std::runtime_error&) {
        stage.WaitFor(kBoard);
        stage.Tap(kBoard);
        stage.Play(1);
        stage.WaitFor(kRoom);
        stage.Tap(kRoom);
        stage.Play(1);
    }
}

/// A player who can afford everything, far enough on for every room.
void Enrich(Stage& stage) {
    Variable("Level")->SetValue(50);
    Variable("Gold")->SetValue(10'000'000);
    Variable("Diamond")->SetValue(100'000);
    stage.Play(1);
}

/// Buys each block that the room offers, the first look of each, until the room is finished; then, unless it is the
/// last, goes on to the next.
void FinishRoom(Stage& stage) {
    const int room = CurrentRoom();
    for (int step = 0; step < kMostSteps; ++step) {
        EnterRoom(stage);
        if (Variable("TotalUnlockedItemCount")->Value() == Variable("Max Iteration Count")->Value()) {
            if (room + 1 == kRooms) return;
            LeaveHints(stage);
            stage.WaitFor(kNextRoom);
            stage.Tap(kNextRoom);
            stage.Play(3);
            if (CurrentRoom() != room + 1) throw std::runtime_error(fmt::format("room {} did not lead on", room + 1));
            return;
        }
        if (const Ref<RoomUpgradePanel> choosing = PanelChoosing()) {
            ChooseFirstLook(stage, *choosing);
        } else if (const Ref<RoomUpgradePanel> panel = PanelOnOffer()) {
            panel->UnlockPanelButton();
            stage.Play(1);
            if (panel->IsChoosing()) ChooseFirstLook(stage, *panel);
        }
        stage.Play(kAfterPurchaseSeconds);
    }
    throw std::runtime_error(fmt::format("room {} was not finished", room + 1));
}

/// The whole coffee house, room by room, each room's art and blueprint loaded as it opens and released as the next
/// does. With drawing off only the program's own memory counts; with it on, so does what the graphics device holds.
void MeasurePlaythrough(Report& report) {
    Stage stage;
    stage.PlayFirstMoves();
    Enrich(stage);
    FinishRoom(stage);
    const double afterFirst = ResidentMegabytes();
    report.Note("Drawing off, the first room finished: memory", afterFirst, "MB");

    double most = afterFirst;
    while (CurrentRoom() + 1 < kRooms) {
        FinishRoom(stage);
        most = std::max(most, ResidentMegabytes());
    }
    FinishRoom(stage);
    most = std::max(most, ResidentMegabytes());
    report.Under("Drawing off, all five rooms played: the most memory", most, 64, "MB");
    report.Under("Drawing off, all five rooms played: growth since the first", ResidentMegabytes() - afterFirst, 4,
                 "MB");
}

void MeasureTextures(Report& report) {
    Engine::Display display({.headless = true});
    Stage stage({}, &display);
    stage.PlayFirstMoves();
    Enrich(stage);
    double most = 0;
    double afterFirst = 0;
    for (int room = 0; room < kRooms; ++room) {
        FinishRoom(stage);
        most = std::max(most, static_cast<double>(display.TextureBytes()) / kBytesPerMegabyte);
        if (room == 0) afterFirst = ResidentMegabytes();
    }
    report.Under("Drawing on, all five rooms played: the most texture memory", most, 128, "MB");
    // The software driver keeps its textures in the process, and so does a texture that is decoded but not yet drawn.
    report.Note("Drawing on, all five rooms played: memory", ResidentMegabytes(), "MB");
    report.Note("Drawing on, all five rooms played: growth since the first", ResidentMegabytes() - afterFirst, "MB");
}

/// What one step of a purchase costs, with the frame that follows it.
double TimedStep(Stage& stage, const std::function<void()>& step) {
    const double begin = ThreadCpuMilliseconds();
    step();
    stage.Frame();
    return ThreadCpuMilliseconds() - begin;
}

/// Blocks of the front bar bought one after another through their panels, each photographed as it is placed. The
/// slowest step counts: the one that pays, shows the block and takes the photograph.
void MeasurePurchases(Report& report) {
    Stage stage;
    stage.Play(kWarmUpSeconds);
    Variable("Level")->SetValue(20);
    Variable("Gold")->SetValue(1'000'000);
    Variable("Diamond")->SetValue(10'000);
    stage.Play(1);
    if (!SceneTransitionManager::Instance()->ChangeScene(SceneId::Room)) {
        throw std::runtime_error("the room could not be entered");
    }
    stage.Play(2);

    double slowest = 0;
    for (int bought = 0; bought < kPurchases; ++bought) {
        if (SceneTransitionManager::Instance()->CurrentSceneId() != SceneId::Room) {
            SceneTransitionManager::Instance()->ChangeScene(SceneId::Room);
            stage.Play(2);
        }
        const Ref<RoomUpgradePanel> panel = PanelOnOffer();
        if (!panel) throw std::runtime_error(fmt::format("no block was on offer after {} purchases", bought));
        slowest = std::max(slowest, TimedStep(stage, [&panel] { panel->UnlockPanelButton(); }));
        stage.Play(1);
        if (panel->IsChoosing()) {
            panel->PreviewItemUpgrade(1);
            stage.Play(0.6);
            slowest = std::max(slowest, TimedStep(stage, [&panel] { panel->UpgradeItemButton(); }));
        }
        stage.Play(2);
    }
    if (Variable("TotalUnlockedItemCount")->Value() != kPurchases) {
        throw std::runtime_error(
            fmt::format("{} blocks were bought, not {}", Variable("TotalUnlockedItemCount")->Value(), kPurchases));
    }
    report.Under("A room block bought and photographed: the slowest step", slowest, 16, "ms");
}

}  // namespace

void MeasureRooms(Report& report) {
    MeasurePurchases(report);
    MeasurePlaythrough(report);
    MeasureTextures(report);
}

}  // namespace Bench
