/*
 * Checks the popup for a new level and the one that informs about coming rewards. The fixture
 * builds both from one blueprint, next to a scene manager whose board button is the target of the
 * flying rewards. Tests send show events with a list of sprites, play some time and compare the
 * slots, their transforms and whether the window is open. Time matters, as Continue first sends
 * the rewards off and closes the window only afterwards, so several tests cut in at moments along
 * that way.
 */
#include "engine/content/Resources.h"
#include "events/accessors/Level.h"
#include "shell/popup/LevelPopup.h"
#include "shell/popup/PopupTest.h"

namespace UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sprites = LevelPopup::Sprites;

// Must match the position of the Board button in the scene below, since distances are measured to
// it.
constexpr Vec3 kBoardButton{90, 80, 0};

/// Both level popups with three slots each, and the navigation buttons.
class LevelPopupTest : public OrrinTemplateProjects::UI::PopupTest {
protected:
    LevelPopupTest() {
        WriteContent("data/Ping.yaml", "SkeletonData: {bones: [name: root]}");
        WriteContent("blueprints/button.yaml", R"(
components: [Button, SkeletonGraphic: {skeleton: Ping}, AnimationController,
             NavigationButton: {m_PingAnimationController: .}]
)");
        WriteContent("blueprints/level.yaml", R"(
components: [LevelPopup: {m_RewardsCanvas: ./Row, m_UIRewardImageContainer: ./Row/*}]
children:
  - {name: Row, components: [Canvas], children: [{name: Slot$i, repeat: 3, rect: {position: 7}, components: [Image]}]}
  - {name: Continue, rect: {size: 100}, components: [Image, Button: {onClick: {target: .., call: LevelPopup.OnContinueButton}}]}
  - {name: Level, components: [Text]}
)");
        AddScene(R"(
- name: Navigation
  components: [SceneTransitionManager: {m_NavigationButtons: ./*}]
  children:
    - {name: Board, blueprint: button, rect: {position: [90, 80]}, components: [NavigationButton: {m_SceneId: Board}]}
    - {name: Room, blueprint: button, components: [NavigationButton: {m_SceneId: Room}]}
    - {name: Inventory, blueprint: button, components: [NavigationButton: {m_SceneId: Inventory}]}
    - {name: Catalogue, blueprint: button, components: [NavigationButton: {m_SceneId: Catalogue}]}
- name: Waiting
  components: [Canvas: {enabled: false}]
  children:
    - {name: Info, blueprint: level}
    - name: Up
      blueprint: level
      components: [LevelPopup: {m_IsInfo: false, m_LevelText: ./Level, m_ContinueButton: ./Continue}]
)",
                 "Popups");
        // Both popups are kept as references, so the tests need not care where a popup sits in the
        // scene while it is shown.
        m_Up = Node("Waiting/Up");
        m_Info = Node("Waiting/Info");
        Step();
    }

    // No list at all and an empty list are different messages: for the information popup the
    // missing list is the order to open.
    static void Send(std::optional<Sprites> rewards, bool isInfo) {
        Shop::ShowPopupEvent<LevelPopup>::Get(LevelPopup::Content(std::move(rewards), isInfo)).SendGlobal();
    }
    // The level is set before the event goes out, so the popup reads the new number when it
    // handles the event.
    static void LevelUp(int level, const Sprites& rewards) {
        LevelProgression::Level::Variable()->SetValue(level);
        Send(rewards, false);
    }
    // Slots without a reward do not appear: two rewards in three slots give two sprites.
    static Sprites RewardsOf(Ref<SceneNode> popup) {
        Sprites shown;
        for (const Ref<Image> slot : popup->Find("Row")->GetComponentsInChildren<Image>()) {
            shown.push_back(slot->GetSprite());
        }
        return shown;
    }

    void Continue() { Tap(*m_Up->Find("Continue")); }
    Transform& FirstSlot() const { return m_Up->Find("Row/Slot0")->GetTransform(); }

    Ref<SceneNode> m_Up;
    Ref<SceneNode> m_Info;
    const Ref<Sprite> m_Cup = Resources::Load<Sprite>("icons/cup");
    const Ref<Sprite> m_Gold = Resources::Load<Sprite>("icons/gold");
};

TEST_F(LevelPopupTest, ContinueSendsTheRewardsToTheBoardButtonAndThenClosesTheWindow) {
    LevelUp(2, {m_Cup, m_Gold});
    Play(0.5);
    // A tap beside the window closes the information popup but must leave this one open.
    Tap(kBesideTheWindow);
    Play(1);
    ASSERT_TRUE(Shows(m_Up));
    EXPECT_THAT(RewardsOf(m_Up), ElementsAre(m_Cup, m_Gold));
    const float distance = glm::distance(FirstSlot().Position(), kBoardButton);

    // The second tap comes while the rewards are about to fly and must neither restart the flight
    // nor close the window early.
    Continue();
    Continue();
    // At 0.63 s the first reward has covered more than three quarters of its way and is at half
    // size. At 0.73 s the slots are empty, and by 1.03 s the window is closed.
    Play(0.63);
    EXPECT_TRUE(Shows(m_Up));
    EXPECT_LT(glm::distance(FirstSlot().Position(), kBoardButton), distance / 4);
    EXPECT_EQ(FirstSlot().LocalScale(), Vec3(0.5F));

    Play(0.1);
    EXPECT_THAT(RewardsOf(m_Up), IsEmpty());
    Play(0.3);
    EXPECT_TRUE(IsClosed());
}

TEST_F(LevelPopupTest, RewardsAreBackInPlaceAtTheNextShowingEvenIfItCutsTheirFlightShort) {
    // The next level arrives after the window has closed, late in the flight, and just after the
    // tap. The new list is shorter than the old one, so a slot left over from the first showing
    // would also be noticed.
    for (const double pause : {2.0, 0.6, 0.1}) {
        SCOPED_TRACE(pause);
        LevelUp(2, {m_Cup, m_Cup});
        Play(1);
        Continue();
        Play(pause);
        LevelUp(3, {m_Gold});
        Play(2);

        ASSERT_TRUE(Shows(m_Up));
        EXPECT_THAT(RewardsOf(m_Up), ElementsAre(m_Gold));
        // The slot is authored at position 7 with scale 1; the flight changes both, so they have
        // to be restored.
        EXPECT_EQ(FirstSlot().AnchoredPosition(), Vec2(7));
        EXPECT_EQ(FirstSlot().LocalScale(), Vec3(1));
    }
}

TEST_F(LevelPopupTest, OfSeveralLevelsInOneGainTheLastIsShown) {
    // Four rewards for three slots must do no harm. The three levels come within one frame, and
    // the last one has no rewards, so its row is hidden.
    LevelUp(2, {m_Cup, m_Cup, m_Cup, m_Cup});
    LevelUp(3, {m_Gold});
    LevelUp(4, {});
    Play(0.5);
    ASSERT_TRUE(Shows(m_Up));
    EXPECT_EQ(m_Up->GetComponentInChildren<Text>()->GetText(), "4");
    EXPECT_FALSE(m_Up->Find("Row")->ActiveSelf());

    Continue();
    // With rewards to send, the window was still open after 0.63 s.
    Play(0.35);
    EXPECT_TRUE(IsClosed()) << "without rewards there is nothing to wait for";
}

TEST_F(LevelPopupTest, AnExitThatDoesNotCloseItLeavesItsRewardsAndItsButton) {
    LevelUp(2, {m_Cup});
    // This exit is refused by the popup. It must not start the flight or use up the button, so
    // Continue still works afterwards.
    SendExit(0);
    Play(2);
    EXPECT_THAT(RewardsOf(m_Up), ElementsAre(m_Cup));

    Continue();
    Play(1.1);
    EXPECT_TRUE(IsClosed());
}

TEST_F(LevelPopupTest, InformationOpensOnlyWithoutAListAndShowsTheLastOne) {
    // Sending a list only stores it, and the window stays closed until the event without a list
    // arrives. The second, shorter list shows that the first is replaced and not added to.
    for (const Sprites& rewards : {Sprites{m_Cup, m_Gold, m_Cup}, Sprites{m_Gold}}) {
        Send(rewards, true);
        EXPECT_TRUE(IsClosed());

        Send(std::nullopt, true);
        Play(0.5);
        EXPECT_TRUE(Shows(m_Info));
        EXPECT_EQ(RewardsOf(m_Info), rewards);
        // Closes the popup, which the check at the start of the next round relies on.
        Tap(kBesideTheWindow);
        Play(0.5);
    }
}

}  // namespace
}  // namespace UI
