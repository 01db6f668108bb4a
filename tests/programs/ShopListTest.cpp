#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/variables/VariableKinds.h"
#include "playtest/Gestures.h"
#include "playtest/Session.h"
#include "playtest/Target.h"
#include "programs/ShippedGame.h"
#include "shell/developer/SandboxMode.h"
#include "shell/tutorial/Tutorial.h"
#include "support/Folders.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr const char* kList = "Shop/Screen/Content/List";
constexpr const char* kDebugButton = "Shared/Hud/Bottom/DebugPlace/Debug";

float Bottom(const std::string& path) {
    return Target(path).Node().GetTransform().WorldCorners()[0].y;
}

float Top(const std::string& path) {
    return Target(path).Node().GetTransform().WorldCorners()[1].y;
}

std::string LastCard(int index) {
    return fmt::format("Shop/Screen/Content/List/Shelves/Gifts/Section/Cards/Card{}", index);
}

/// The lowest of the last shelf's cards, above the bottom of the list's view.
float LastCardsAboveTheEnd() {
    float lowest = Bottom(LastCard(0));
    for (const int card : {1, 2}) lowest = std::min(lowest, Bottom(LastCard(card)));
    return lowest - Bottom(kList);
}

void Tap(Session& session, const std::string& path) {
    Gestures(session).Hold(Target(path).TouchPoint(), Gestures::kTapSeconds);
    session.Wait(1);
}

void ScrollToTheEnd(Session& session) {
    Gestures(session).Wheel(Target(kList).TouchPoint(), -40);
    session.Wait(2);
}

/// The shop as it ships, scrolled to its end, on the shortest screen and on the tallest with a notch. In sandbox mode
/// the debug button lies over the end of the list, and the list makes room for it; without the mode it ends as ever.
TEST(ShopListTest, InSandboxModeTheLastCardsScrollClearOfTheDebugButton) {
    const struct {
        int height;
        int notch;
    } screens[] = {{1920, 0}, {2400, 120}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        Testing::TemporaryFolder folder;
        Session session(Testing::ShippedGame(folder.Path(), screen.height, screen.notch));
        session.Wait(8);
        Tap(session, "Board/HowToPlay/Card/Continue");
        Tutorials::Tutorial::HideAll();

        Tap(session, "Shared/Hud/Top/Bar/Buttons/Shop");
        ScrollToTheEnd(session);
        ASSERT_NE(WhyHidden(Target(kDebugButton).Node()), std::nullopt);
        const float plainEnd = LastCardsAboveTheEnd();

        Sandbox::SandboxMode::Variable()->SetValue(true);
        session.Wait(1);
        session.Restart(0);
        session.Wait(8);
        Tap(session, "Shared/Hud/Top/Bar/Buttons/Shop");
        ScrollToTheEnd(session);
        ASSERT_EQ(WhyHidden(Target(kDebugButton).Node()), std::nullopt);
        const float buttonTop = Top(kDebugButton) - Bottom(kList);
        EXPECT_LT(plainEnd, buttonTop) << "the button would cover nothing";
        EXPECT_GE(LastCardsAboveTheEnd(), buttonTop);
        for (const int card : {0, 1, 2}) {
            EXPECT_EQ(WhyOutOfReach(Target(LastCard(card) + "/Buy").Node()), std::nullopt) << card;
        }

        // Once the button goes, so does its room.
        OrrinCommon::Var::Get<OrrinCommon::BoolVariable>("DebugSceneNavButtonVisible")->SetValue(false);
        ScrollToTheEnd(session);
        EXPECT_NE(WhyHidden(Target(kDebugButton).Node()), std::nullopt);
        EXPECT_NEAR(LastCardsAboveTheEnd(), plainEnd, 0.5);
        EXPECT_EQ(session.Log().FirstError(), std::nullopt);
    }
}

}  // namespace
}  // namespace Playtest
