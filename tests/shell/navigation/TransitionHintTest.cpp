/*
 * Checks the two hints that darken the screen and point to a navigation button when a scene is
 * first pinged. The fixture puts the tutorial overlay ahead of the scene manager and starts on the
 * board. A ping either opens its hint at once or leaves it waiting until the button can be
 * reached, and following the hint means tapping that button. The tests look at the graphic in the
 * middle of the screen to tell whether a hint is open.
 */
#include "engine/text/Text.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/saving/SerializationContext.h"
#include "shell/navigation/NavigationTest.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace SceneManagement {
namespace {

using enum SceneId;

class TransitionHintTest : public NavigationTest {
protected:
    static constexpr const char* kRoomHint = "You now have enough coins to start renovating the coffee house!";
    static constexpr const char* kBoardHint = "Merge more items to keep renovating your coffee house!";

    // The content file has to exist before Launch loads the overlay.
    TransitionHintTest() {
        WriteContent("data/Spotlight.yaml", "Material: {}");
        Launch(Testing::kTutorialOverlay);
    }

    static bool IsDark() {
        const Ref<Graphic> hit = GraphicRaycaster::TopmostAt(Screen::Size() / 2.0F);
        return hit && hit->Name() == "Darkness";
    }

    /// Waits for the text, and then does as the hint says.
    void Follow(const std::string& scene, const char* text) {
        // Five seconds are enough for the whole text to appear, and for a waiting hint to open
        // first.
        Play(5);
        EXPECT_TRUE(IsDark());
        EXPECT_EQ(Get<Text>("Overlay/Bubble").GetText(), text);
        EXPECT_EQ(Tutorials::Tutorial::GetHandTransform().Position(), Get<Transform>("Hud/Bar/" + scene).Position());

        // The tap must reach the button although the rest of the screen is darkened.
        Tap("Hud/Bar/" + scene);
        Play(kSettleSeconds);
        EXPECT_EQ(ShownScenes(), scene);
        EXPECT_FALSE(IsDark());
    }
};

TEST_F(TransitionHintTest, TheTwoHintsAreGivenOnceEachAndOneAtATime) {
    // Shop has no hint, so its ping leaves the screen bright.
    Ping(Shop);
    EXPECT_FALSE(IsDark());

    Ping(Room);
    EXPECT_TRUE(IsDark());
    // A further ping while the hint is open must not replace it; Follow still finds the text for
    // Room. The flag is set when the hint opens, not when it has been followed.
    Ping(Inventory);
    EXPECT_TRUE(SerializationContext::Default().GetBool("room_scene_transition_tutorial_shown", false));
    Follow("Room", kRoomHint);

    Ping(Board);
    EXPECT_TRUE(SerializationContext::Default().GetBool("board_scene_transition_tutorial_shown", false));
    Follow("Board", kBoardHint);

    // Room was hinted at before, so this ping brings no second hint.
    Ping(Room);
    Step(3);
    EXPECT_FALSE(IsDark());
}

// In Inventory the button for Room is scaled out, and returning to the board brings it back. Later
// the whole bar is slid away, which must hold a hint back in the same way.
TEST_F(TransitionHintTest, AHintWaitsForAButtonThatIsScaledOutOrSlidAway) {
    GoTo(Inventory);
    Ping(Room);
    Step(3);
    EXPECT_FALSE(IsDark());
    Request(Board);
    Follow("Room", kRoomHint);

    ToggleNavigationBarVisibilityEvent::Get(false).SendGlobal();
    Play(kSettleSeconds);
    Ping(Board);
    Step(3);
    EXPECT_FALSE(IsDark());
    ToggleNavigationBarVisibilityEvent::Get(true).SendGlobal();
    Follow("Board", kBoardHint);
}

// The hint is interrupted rather than used up: once the popup is gone it opens again with its full
// text.
TEST_F(TransitionHintTest, AHintStandsBackForAPopup) {
    Ping(Room);
    Show(m_A);
    Play(kSettleSeconds);
    EXPECT_FALSE(IsDark());
    SendExit(0);
    Follow("Room", kRoomHint);
}

// Back on the board the button for Room can be touched again. A hint that was still waiting would
// open there, so this shows that entering Room dropped it.
TEST_F(TransitionHintTest, AWaitingHintIsDroppedOnceThePlayerHasFoundTheWay) {
    GoTo(Inventory);
    Ping(Room);
    GoTo(Room);
    GoTo(Board);
    EXPECT_FALSE(IsDark());
}

}  // namespace
}  // namespace SceneManagement
