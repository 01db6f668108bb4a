/*
 * Runs the how-to-play panel through its whole life in simulated time: the card grows in, the
 * button follows after a pause, and the press takes the panel away. A second test restarts the
 * game around the stored flag, to pin which values let the panel show.
 */
#include <gtest/gtest.h>

#include "board/BoardTest.h"
#include "board/core/HowToPlay.h"
#include "engine/storage/PrefsStore.h"

namespace BoardManagement {
namespace {

constexpr std::string_view kPanel = R"(
- {name: Input, components: [InputDispatcher]}
- name: HowToPlay
  components: [Canvas, GraphicRaycaster, HowToPlay: {root: ./Card, continueButton: ./Card/Continue}]
  children:
    - name: Card
      active: false
      rect: {size: 400}
      components: [Image]
      children:
        - {name: Continue, rect: {size: 100}, components: [Image, Button]}
)";

/// The panel of a new install, in a scene of its own.
class HowToPlayTest : public BoardTest {
protected:
    // Asks for the component and not for the visible card, so it turns false only when the panel
    // itself has left the scene.
    static bool IsUp() { return SceneManager::Get().FindFirst<HowToPlay>() != nullptr; }
    static Transform& Card() { return Node("HowToPlay/Card").GetTransform(); }
    static SceneNode& Continue() { return Node("HowToPlay/Card/Continue"); }
};

TEST_F(HowToPlayTest, GrowsInOffersItsButtonAfterAPauseAndGoesWhenItIsPressed) {
    AddScene(kPanel);
    EXPECT_EQ(PrefsStore::GetInt(HowToPlay::kShownKey), 1) << "kept before anything is seen";
    Play(0.35);
    EXPECT_TRUE(Node("HowToPlay/Card").ActiveSelf());
    EXPECT_GT(Card().LocalScale().x, 0.1F);
    // The waits add up from the start of the scene: at 0.85 the card is full size with the button
    // still off, at 3.35 the button is on, and at 4.05 it has grown too.
    Play(0.5);
    EXPECT_FLOAT_EQ(Card().LocalScale().x, 1);
    EXPECT_FALSE(Continue().ActiveSelf());

    Play(2.5);
    EXPECT_TRUE(Continue().ActiveSelf());
    Play(0.7);
    EXPECT_FLOAT_EQ(Continue().GetTransform().LocalScale().x, 1);

    Continue().GetComponent<Button>()->OnClick().Invoke();
    Play(0.3);
    EXPECT_TRUE(IsUp());
    Play(0.5);
    EXPECT_FALSE(IsUp());
}

TEST_F(HowToPlayTest, ShowsOnceInTheLifeOfAnInstallation) {
    // Exactly 1 keeps the panel away; 2 and -1 count as not yet shown, and 1 replaces them.
    const struct {
        int stored;
        bool shows;
    } cases[] = {{0, true}, {1, false}, {2, true}, {-1, true}};
    for (const auto [stored, shows] : cases) {
        PrefsStore::SetInt(HowToPlay::kShownKey, stored);
        PrefsStore::Commit();
        Step();
        Relaunch();
        AddScene(kPanel);
        Step();
        EXPECT_EQ(IsUp(), shows) << stored;
        EXPECT_EQ(PrefsStore::GetInt(HowToPlay::kShownKey), 1) << stored;
    }
    // Closed at once, before the button came: the flag was on disk, and the panel stays away.
    Relaunch();
    AddScene(kPanel);
    Step();
    EXPECT_FALSE(IsUp());
}

}  // namespace
}  // namespace BoardManagement
