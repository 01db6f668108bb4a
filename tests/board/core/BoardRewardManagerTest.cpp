/*
 * Checks the inbox card in which earned rewards wait: their order, the claim by a tap, the flight
 * to the board, the stored list and the tutorial hint. A test first fills the default
 * SerializationContext and then calls Launch, since the inbox takes its initial state from there.
 * Earn and Claim each play on until the card has settled, while tests about the flight tap the
 * card directly and measure the time themselves. Tests that are not about the hint mark the
 * tutorial as shown before launching, so that no overlay comes up.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/core/Board.h"
#include "board/core/BoardRewardManager.h"
#include "board/graphics/ItemContainer.h"
#include "engine/content/Resources.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/saving/SerializationContext.h"
#include "shell/navigation/GameScenes.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace BoardManagement {
namespace {

using SceneManagement::SceneId;
using testing::ElementsAre;
using testing::IsEmpty;

/// The inbox above a board of 3 x 3 that a content manager draws, with the game's scenes around it and the tutorial
/// overlay.
class BoardRewardManagerTest : public BoardTest {
protected:
    /// Longer than the card takes to change.
    static constexpr double kSettled = 1;

    BoardRewardManagerTest() {
        // The second argument numbers the chain, and the template ids follow from it: Tea1 to Tea3
        // are 101 to 103, and Gem1 is 201. The records in the tests rely on these numbers.
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3, ", IconRenderer: {icon: icons/cup}"));
        WriteContent("data/Items/Gem.yaml", ChainYaml("Gem", 2, 1, ", IconRenderer: {icon: icons/diamond}"));
        WriteContent("data/Spotlight.yaml", "Material: {}");
        WriteContent("data/Ping.yaml", Testing::GameScenes::kPingSkeleton);
        WriteContent("blueprints/button.yaml", Testing::GameScenes::kButton);
    }

    /// What the save holds then is what the inbox starts with.
    void Launch() {
        // Only the card itself can be hit. Its icon, counter and text are no raycast targets, so a
        // tap on them falls through to the node that carries the ClickTrigger.
        AddBoard(3, 3, R"(
- name: Content
  rect: {anchor: fill}
  components:
    - Canvas
    - BoardContentManager: {m_ContentRoot: ./Root, m_GraphicLayerTemplate: ./Template}
  children:
    - {name: Root, rect: {anchor: fill}}
    - {name: Template, active: false, components: [Image, GraphicLayer]}
- name: Board
  components: [Canvas, CanvasGroup, SceneController: {m_CanvasGroups: [.], m_Canvases: [.]}]
- name: Top
  components: [Canvas: {sortingOrder: 1}, GraphicRaycaster, HorizontalLayoutGroup]
  children:
    - name: Inbox
      rect: {size: [150, 170]}
      components:
        - Image
        - ClickTrigger
        - BoardRewardManager:
            m_RewardParentLayoutGroup: ..
            m_RewardPanel: .
            m_RewardEventTrigger: .
            m_Icon: ./Contents/Icon
            m_RewardCanvasGroup: ./Contents
            m_CounterBackground: ./Contents/Counter
            m_CounterText: ./Contents/Counter/Text
      children:
        - name: Contents
          rect: {anchor: fill}
          components: [CanvasGroup]
          children:
            - {name: Icon, rect: {size: 120}, components: [Image: {raycastTarget: false}]}
            - name: Counter
              rect: {anchor: top-right, size: 60}
              components: [Image: {raycastTarget: false}]
              children: [{name: Text, components: [Text: {raycastTarget: false}]}]
)");
        AddScene(Testing::kTutorialOverlay, "Shared");
        AddScene(Testing::GameScenes::kShared, "Shared");
        for (const char* name : Testing::GameScenes::kNames) {
            // The board's scene, with its own SceneController, is already part of the nodes above,
            // and a second one of that name would be ambiguous.
            if (std::string_view(name) != "Board") AddScene(Testing::GameScenes::Scene(name), name);
        }
        Step(3);
        // The scenes were added directly, so the transition manager is told by hand that they are
        // all there, once a few steps have let them start.
        SceneManagement::SceneTransitionManager::Instance()->OnAllScenesLoaded();
        Play(kSettled);
    }

    static BoardRewardManager& Inbox() { return Get<BoardRewardManager>("Top/Inbox"); }

    void Earn(std::string_view name) {
        EarnItemRewardEvent::Get(ItemManager::InstantiateFromTemplate(Template(name))).SendGlobal();
        Play(kSettled);
    }

    void Claim() {
        Tap("Top/Inbox");
        Play(kSettled);
    }

    void GoTo(SceneId scene) {
        SceneManagement::SceneChangeRequestEvent::Get(scene).SendGlobal();
        Play(kSettled);
    }

    /// The names of the waiting items, oldest first.
    static std::vector<std::string> Waiting() {
        std::vector<std::string> names;
        for (const auto& item : Inbox().RewardItems()) names.emplace_back(item->Template()->visibleName);
        return names;
    }

    /// The counter's text, or "-" while it is hidden.
    static std::string Counter() {
        const auto& text = Get<Text>("Top/Inbox/Contents/Counter/Text");
        return Get<Image>("Top/Inbox/Contents/Counter").Enabled() && text.Enabled() ? text.GetText() : "-";
    }

    static Ref<Sprite> Icon() {
        const auto& icon = Get<Image>("Top/Inbox/Contents/Icon");
        return icon.Enabled() ? icon.GetSprite() : nullptr;
    }

    // A closed card has a width scale of 0 and an open one of 1.
    static float CardWidthScale() { return Get<Transform>("Top/Inbox").LocalScale().x; }

    static std::string Stored() {
        // The fallback keeps a list that was never stored apart from "[]", the list after the last
        // claim.
        return SerializationContext::Default().GetString(BoardRewardManager::kRewardItemsKey, "none");
    }

    static std::string Record(int templateId) {
        // The doubled braces are how fmt writes single ones, so Record(101) starts with
        // {"m_TemplateId":101.
        return fmt::format(R"({{"m_TemplateId":{},"m_InstanceComponents":[]}})", templateId);
    }

    /// How often the hint has been started.
    static int Openings() { return SerializationContext::Default().GetInt(BoardRewardManager::kTutorialCountKey, 0); }

    static bool IsHintShown() {
        // Asks what a touch at this point would hit, so an overlay that is present but takes no
        // touches does not count as shown.
        const Ref<Graphic> hit = GraphicRaycaster::TopmostAt({540, 600});
        return hit && hit->Name() == "Darkness";
    }
    static std::string HintText() { return Get<Text>("Overlay/Bubble").GetText(); }
};

TEST_F(BoardRewardManagerTest, RewardsWaitInTheirOrderAndATapPlacesTheFirstOnTheFirstFreeSlot) {
    SerializationContext::Default().SetBool(BoardRewardManager::kTutorialShownKey, true);
    Launch();
    EXPECT_EQ(CardWidthScale(), 0);
    std::vector<std::string> claimed;
    // A claim is announced on both channels, the board's first. In the expected lines kBoard is 1
    // and kGame is 0.
    for (const int channel : {Channel::kBoard, Channel::kGame}) {
        Listen<RewardClaimedEvent>(
            [&, channel](auto& evt) {
                claimed.push_back(fmt::format("{} on {}", evt.itemInstance->Template()->visibleName, channel));
            },
            Priority::Normal, channel);
    }
    // With slots 0 and 2 taken, the three claims go to slots 1, 3 and 4 in turn.
    Place("Tea1", 0);
    Place("Tea1", 2);

    Earn("Tea2");
    Earn("Tea3");
    Earn("Gem1");
    EXPECT_EQ(Counter(), "3");
    // The icon belongs to the reward that has waited longest, so it stays a cup although the gem
    // came last.
    EXPECT_EQ(Icon(), Resources::Load<Sprite>("icons/cup"));
    EXPECT_FLOAT_EQ(CardWidthScale(), 1);
    EXPECT_EQ(Stored(), fmt::format("[{},{},{}]", Record(102), Record(103), Record(201)));

    Claim();
    EXPECT_EQ(At(1), "Tea 2");
    EXPECT_THAT(claimed, ElementsAre("Tea 2 on 1", "Tea 2 on 0"));
    EXPECT_EQ(Counter(), "2");
    EXPECT_EQ(Stored(), fmt::format("[{},{}]", Record(103), Record(201)));

    Claim();
    EXPECT_EQ(At(3), "Tea 3");
    // A single waiting reward shows no number.
    EXPECT_EQ(Counter(), "-");
    EXPECT_EQ(Icon(), Resources::Load<Sprite>("icons/diamond"));

    Claim();
    EXPECT_EQ(At(4), "Gem 1");
    EXPECT_EQ(Stored(), "[]");
    // The last claim closes the card and takes its icon away.
    EXPECT_EQ(CardWidthScale(), 0);
    EXPECT_FALSE(Icon());
}

TEST_F(BoardRewardManagerTest, AClaimedItemFliesFromTheCardAndItsSlotTakesNoTouchesMeanwhile) {
    constexpr double kMidway = 0.3;
    constexpr float kNear = 5;
    SerializationContext::Default().SetBool(BoardRewardManager::kTutorialShownKey, true);
    Launch();
    Earn("Tea1");
    const Vec3 card = Get<Transform>("Top/Inbox/Contents/Icon").Position();
    int taps = 0;
    Listen<ClickEvent>([&](auto&) { ++taps; }, Priority::Normal, Channel::kBoard);

    Tap("Top/Inbox");
    // The slot holds the item as soon as the card is tapped. Only the picture is still on its way,
    // which is why the container's position is measured and not the slot's item.
    const auto tea = Slot(0)->GetItem();
    ASSERT_TRUE(tea);
    const auto container = Helpers::BoardItemExtensions::ContentContainer(tea);
    ASSERT_TRUE(container);
    // Nearer to the card than half the way, so the flight starts there and not on the slot.
    EXPECT_LT(glm::distance(container->Position(), card), glm::distance(card, Slot(0)->GetScreenPosition()) / 2);
    Play(kMidway);
    EXPECT_TRUE(Slot(0)->IsLocked());
    // The lock keeps the slot from sending a ClickEvent while the picture is in the air, and the
    // same tap counts once it has landed.
    Tap(Slot(0)->Node());
    EXPECT_EQ(taps, 0);

    Play(kSettled);
    EXPECT_LT(glm::distance(container->Position(), Slot(0)->GetScreenPosition()), kNear);
    EXPECT_FALSE(Slot(0)->IsLocked());
    Tap(Slot(0)->Node());
    EXPECT_EQ(taps, 1);
}

TEST_F(BoardRewardManagerTest, AFlightWhoseItemGoesLeavesTheNextFlightToItsSlotAlone) {
    // Its picture is still fading away when the flight would have landed.
    constexpr double kAlmostLanded = 0.7;
    constexpr double kPastTheFirstLanding = 0.2;
    SerializationContext::Default().SetBool(BoardRewardManager::kTutorialShownKey, true);
    Launch();
    Earn("Tea1");
    Earn("Tea2");
    Tap("Top/Inbox");
    Play(kAlmostLanded);
    // This frees slot 0, so the next claim flies to the same slot while the first flight has not
    // yet run its time.
    ItemManager::DestroyItem(Slot(0)->GetItem());
    Tap("Top/Inbox");
    ASSERT_EQ(At(0), "Tea 2");

    // Now 0.9 seconds have passed since the first tap and 0.2 since the second. If the end of the
    // first flight still unlocked the slot, it would be open under the second item.
    Play(kPastTheFirstLanding);
    EXPECT_TRUE(Slot(0)->IsLocked());
    Play(kSettled);
    EXPECT_FALSE(Slot(0)->IsLocked());
}

TEST_F(BoardRewardManagerTest, ARewardWaitsWhileTheBoardIsFull) {
    SerializationContext::Default().SetBool(BoardRewardManager::kTutorialShownKey, true);
    Launch();
    for (int slot = 0; slot < 9; ++slot) Place("Tea1", slot);
    Earn("Gem1");
    // A claim without a free slot has to leave the reward in the list, or it would be lost.
    Claim();
    EXPECT_THAT(Waiting(), ElementsAre("Gem 1"));

    ItemManager::DestroyItem(Slot(5)->GetItem());
    Claim();
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_EQ(At(5), "Gem 1");
}

TEST_F(BoardRewardManagerTest, WhatCannotBeReadIsDroppedAndTheRestWaitsAsItWas) {
    // In the second case null, the unknown id 999 and -1 cost one complaint each, and the two good
    // records keep their order. In the third a record without m_InstanceComponents counts as
    // unreadable. In the last the list itself is broken, which gives one complaint and an empty
    // inbox.
    const struct {
        std::string stored;
        std::vector<std::string> waiting;
        int complaints;
    } cases[] = {
        {fmt::format("[{},{}]", Record(201), Record(102)), {"Gem 1", "Tea 2"}, 0},
        {fmt::format("[{},{},null,{},{}]", Record(103), Record(999), Record(-1), Record(201)), {"Tea 3", "Gem 1"}, 3},
        {fmt::format("[{},{{\"m_TemplateId\":102}}]", Record(102)), {"Tea 2"}, 1},
        {"[{", {}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        Relaunch();
        // The save is filled after Relaunch and before Launch, so that the new inbox starts from
        // this case's list.
        SerializationContext& save = SerializationContext::Default();
        save.SetBool(BoardRewardManager::kTutorialShownKey, true);
        save.SetString(BoardRewardManager::kRewardItemsKey, each.stored);
        Launch();
        EXPECT_EQ(Waiting(), each.waiting);
        EXPECT_EQ(m_Log.Take(LogLevel::Exception, "could not be read"), each.complaints);
        EXPECT_EQ(Counter(), each.waiting.size() > 1 ? std::to_string(each.waiting.size()) : "-");
    }
}

TEST_F(BoardRewardManagerTest, ARewardWithoutAnItemChangesNothing) {
    SerializationContext::Default().SetBool(BoardRewardManager::kTutorialShownKey, true);
    Launch();
    Earn("Tea1");
    EarnItemRewardEvent::Get(nullptr).SendGlobal();
    // An instance that was given no template is treated just like a null one: logged, and neither
    // queued nor stored.
    EarnItemRewardEvent::Get(std::make_shared<ItemInstance>()).SendGlobal();
    Play(kSettled);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Earned item reward was null"), 2);
    EXPECT_THAT(Waiting(), ElementsAre("Tea 1"));
    EXPECT_EQ(Stored(), fmt::format("[{}]", Record(101)));
}

TEST_F(BoardRewardManagerTest, TheHintPointsAtTheCardOnItsFirstThreeOpeningsWhileTheBoardIsShown) {
    // Time for the bubble to spell out its text, which is compared in full.
    constexpr double kTyped = 1.5;
    Launch();

    // Two openings away from the board bring one hint, when the board is shown again.
    GoTo(SceneId::Shop);
    Earn("Tea1");
    Earn("Tea2");
    EXPECT_FALSE(IsHintShown());
    // The hint already counts as started although nothing is on the screen: it waits for the
    // board, and the second reward adds no further start.
    EXPECT_EQ(Openings(), 1);
    GoTo(SceneId::Board);
    Play(kTyped);
    EXPECT_TRUE(IsHintShown());
    EXPECT_EQ(HintText(), "Earned rewards are shown here. Tap to claim your reward!");

    // A claim that leaves a reward waiting opens the card again.
    Claim();
    Play(kTyped);
    EXPECT_TRUE(IsHintShown());
    EXPECT_EQ(HintText(), "Tap to claim your reward!");
    EXPECT_EQ(Openings(), 2);
    // Nothing is left after this claim, so the card closes, the hint goes with it and the count
    // stays at 2.
    Claim();
    EXPECT_FALSE(IsHintShown());

    // The inbox was empty, so this reward opens the card for the third time.
    Earn("Tea1");
    Play(kTyped);
    EXPECT_TRUE(IsHintShown());
    EXPECT_EQ(Openings(), 3);
    Claim();

    // A fourth opening brings no hint and is not counted either.
    Earn("Tea1");
    Play(kTyped);
    EXPECT_FALSE(IsHintShown());
    EXPECT_EQ(Openings(), 3);
}

TEST_F(BoardRewardManagerTest, AnOpeningWhileTheHintIsUpIsCountedAndLeavesTheHintAsItIs) {
    constexpr double kTyped = 1.5;
    Launch();
    Earn("Tea1");
    Play(kTyped);
    ASSERT_TRUE(IsHintShown());

    // Unlike the second reward earned in the shop in the test before, this one raises the count,
    // because the hint is already up. The bubble keeps the first text although the count is now 2.
    Earn("Tea2");
    Play(kTyped);
    EXPECT_TRUE(IsHintShown());
    EXPECT_EQ(HintText(), "Earned rewards are shown here. Tap to claim your reward!");
    EXPECT_EQ(Openings(), 2);

    // The claim leaves one waiting, so the card opens for the third and last time.
    Claim();
    Play(kTyped);
    EXPECT_TRUE(IsHintShown());
    // The shorter text appears only now, with the new opening, because the opening before it left
    // the bubble untouched.
    EXPECT_EQ(HintText(), "Tap to claim your reward!");
    EXPECT_EQ(Openings(), 3);
}

}  // namespace
}  // namespace BoardManagement
