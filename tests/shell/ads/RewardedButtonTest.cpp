/*
 * Taps a button that offers a rewarded ad and checks what it shows, when it is locked and whom it
 * tells. The button swaps a video image for a progress image while a request waits, and both
 * changes are animated. A test sets the state of the ad service, taps, and then compares the text
 * from Settled or the number of calls that Count has seen.
 */
#include <string>

#include "shell/ads/AdsTest.h"
#include "shell/ads/RewardedButton.h"
#include "shell/developer/SandboxMode.h"

namespace Advertisement {
namespace {

class RewardedButtonTest : public AdsTest {
protected:
    RewardedButtonTest() { LaunchStarted(); }

    static RewardedButton& AddButton(float timeoutSeconds = 3, bool active = true) {
        // The text is a format string, so the braces that belong to the scene are doubled and the
        // single pairs take the arguments.
        AddScene(fmt::format(R"(
- name: Offer
  active: {}
  components:
    - Canvas
    - GraphicRaycaster
    - Image
    - Button
    - RewardedButton: {{m_TimeoutSeconds: {}, m_VideoImage: ./Video, m_ProgressImage: ./Progress}}
  children: [{{name: Video, components: [Image]}}, {{name: Progress, components: [Image]}}]
)",
                             active, timeoutSeconds));
        return Get<RewardedButton>("Offer");
    }

    /// What it shows once its animations are over.
    std::string Settled() {
        const auto isShown = [](std::string_view path) {
            const float scale = Node(path).GetTransform().LocalScale().x;
            // An image has to be active at full size or inactive at zero. A size between them
            // means that an animation is still running or was cut short.
            EXPECT_EQ(scale, Node(path).ActiveSelf() ? 1 : 0) << path;
            return scale > 0;
        };
        Play(0.7);
        return fmt::format("{}{}{}", isShown("Offer/Video") ? "video" : "", isShown("Offer/Progress") ? "progress" : "",
                           Get<Button>("Offer").Interactable() ? "" : ", locked");
    }

    Action Count(int& calls) {
        // The action keeps a reference to the counter, which must live for as long as the button
        // can call it.
        return Unowned([&calls] { ++calls; });
    }
};

TEST_F(RewardedButtonTest, ShowsAWaitOnlyWhileThereIsOne) {
    int timeouts = 0;
    AddButton().OnTimeout().AddListener(Count(timeouts));
    Tap("Offer");
    EXPECT_EQ(Settled(), "video");
    Ads().ReportRewardedResult(RewardedResult::Finished);

    Ads().hasAds = false;
    Tap("Offer");
    EXPECT_EQ(Settled(), "progress, locked");
    // Together with the 0.7 seconds in Settled this makes 3.1, just past the default timeout of
    // three.
    Play(2.4);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(TakeMessages("RW Timeout"), 1);
    EXPECT_EQ(Settled(), "video");
}

TEST_F(RewardedButtonTest, RecoversFromAWaitThatEndsBeforeItsAnimationOrNeverBegins) {
    for (const float timeoutSeconds : {0.2F, 0.0F}) {
        LaunchStarted();
        Ads().hasAds = false;
        AddButton(timeoutSeconds);
        Tap("Offer");
        Play(timeoutSeconds);
        EXPECT_EQ(Settled(), "video") << timeoutSeconds;
    }
}

TEST_F(RewardedButtonTest, HasOneClickHandlerHoweverOftenAndEarlyItIsEnabled) {
    RewardedButton& button = AddButton(3, false);
    int replaced = 0;
    int clicks = 0;
    // Both calls come before the button has ever been active. The second replaces the handler of
    // the first but names no placement, so the tap is still reported as energy.
    button.Enable(Count(replaced), "energy");
    button.Enable(Count(clicks));
    button.Node().SetActive(true);

    Tap("Offer");
    EXPECT_EQ(TakeMessages("Analytics: rw_energy_click"), 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RewardedButtonTest, TakesNoClicksOnceDisabledOrDeactivated) {
    Sandbox::SandboxMode::Variable()->SetValue(true);
    RewardedButton& button = AddButton();
    int clicks = 0;
    // In sandbox mode the first tap is paid at once, so the button disables itself from inside its
    // own success event and the second tap finds no handler.
    button.OnSuccess().AddListener(Bind<&RewardedButton::Disable>(&button));
    button.Enable(Count(clicks));
    Tap("Offer");
    Tap("Offer");
    EXPECT_EQ(clicks, 1);

    button.Enable(Count(clicks));
    // Deactivating drops the handler, and activating alone does not bring it back. The one RW
    // Success logged in the whole test is from the first tap.
    button.Node().SetActive(false);
    button.Node().SetActive(true);
    Tap("Offer");
    EXPECT_EQ(TakeMessages("RW Success"), 1);
}

}  // namespace
}  // namespace Advertisement
