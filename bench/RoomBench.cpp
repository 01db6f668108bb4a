#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "engine/scene/SceneManager.h"
#include "framework/variables/VariableKinds.h"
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
}

}  // namespace Bench
