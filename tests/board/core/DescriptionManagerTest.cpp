/*
 * Selects slots on a small board and checks what the description panel then shows: text, icon,
 * info button, action buttons and tutorial hints. Actions come from two sides, from the item
 * through Offers and from the board through a listener that hands out m_BoardActions, and the
 * panel puts them together. Tests change either source and select again, since the panel asks anew
 * on a selection. Fades and button animations take time, so Select also plays the frames for them,
 * and the tests that look midway send the event themselves or drive a button directly.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/components/Hidden.h"
#include "board/core/DescriptionManager.h"
#include "engine/content/Resources.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/records/BoardEvents.h"
#include "events/records/CatalogueEvents.h"
#include "events/records/PresentationEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/components/Roles.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;

/// Offers whatever actions and picture the test gives it.
struct Offers final : ItemComponent {
    std::string_view GetTypeName() const override { return "Tests.Offers, GameLogic"; }
    void GetEventListeners(EventListenerCollection& listeners) override {
        listeners.AddListener(Bind<&Offers::OnIcon>(this));
    }
    void RemoveEventListeners(EventListenerCollection& listeners) override {
        listeners.RemoveListener(Bind<&Offers::OnIcon>(this));
    }
    // Appends to the list, so actions that others have already put there are kept.
    void GetItemActions(std::vector<SlotAction>& out) override {
        out.insert(out.end(), actions.begin(), actions.end());
    }
    void OnIcon(GetDescriptionIconEvent& evt) { evt.Icon = Resources::Load<Sprite>("icons/cup"); }

    std::vector<SlotAction> actions;
};

/// A description that counts how often it has been asked for, as a countdown would count the time.
struct Gauge final : ItemComponent {
    std::string_view GetTypeName() const override { return "Tests.Gauge, GameLogic"; }
    bool NeedsContinuousDescriptionUpdate() const override { return true; }
    void GetEventListeners(EventListenerCollection& listeners) override {
        // Critical priority together with the Consume in OnText makes the gauge's words the whole
        // description, without the usual line about the level.
        listeners.AddListener(Bind<&Gauge::OnText>(this), Priority::Critical);
    }
    void RemoveEventListeners(EventListenerCollection& listeners) override {
        listeners.RemoveListener(Bind<&Gauge::OnText>(this));
    }
    void OnText(GetDescriptionTextEvent& evt) {
        *evt.StringBuilder += fmt::format("asked {}", ++asked);
        // Asks for the description to be requested again as time passes. Without it the text would
        // be expected to stand still.
        evt.RequiresContinuousUpdate = true;
        evt.Consume();
    }

    int asked = 0;
};

/// The panel of a board of 3 x 3, with five buttons, under the tutorial overlay. The board offers the actions of
/// `m_BoardActions` for every slot.
class DescriptionManagerTest : public BoardTest {
protected:
    /// The board draws nothing here, so the covers of its items report that they have no picture.
    ~DescriptionManagerTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    // Seconds to play after a change, so that the panel and its buttons have come to rest.
    static constexpr double kFaded = 0.5;

    // Both components are registered under their type names, so the chains below can name them in
    // their YAML.
    DescriptionManagerTest() : BoardTest([](TypeRegistry& types) { types.Add<Offers, Gauge>(); }) {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3, ", Offers"));
        WriteContent("data/Items/Clock.yaml", ChainYaml("Clock", 2, 1, ", Gauge"));
        WriteContent("data/Spotlight.yaml", "Material: {}");
    }

    void SetUp() override {
        // There are five buttons although at most four actions are shown, so the limit cannot come
        // from a lack of buttons. Labels and icons take no raycasts, which lets a hit in the
        // middle of a button name the button itself.
        AddBoard(3, 3, R"(
- name: Panel
  rect: {anchor: top, position: [0, -200], size: [1000, 200]}
  components:
    - Canvas: {sortingOrder: 1}
    - GraphicRaycaster
    - CanvasGroup
    - DescriptionManager:
        m_CanvasGroup: .
        m_Canvas: ./Content
        m_RootRectTransform: ./Content
        m_DescriptionText: ./Content/Text
        m_IconImage: ./Content/Icon
        m_InfoButton: ./Content/Info
        m_InfoIconImage: ./Content/Info/Icon
        m_SlotActionButtons: ./Content/Buttons/*
  children:
    - name: Content
      rect: {anchor: fill}
      components: [Canvas]
      children:
        - {name: Text, rect: {anchor: top-left, size: [300, 100]}, components: [Text]}
        - {name: Icon, rect: {anchor: left, size: 100}, components: [Image]}
        - name: Info
          rect: {anchor: bottom-left, size: 100}
          components: [Image, Button]
          children: [{name: Icon, components: [Image]}]
        - name: Buttons
          rect: {anchor: right, size: [750, 100]}
          components: [HorizontalLayoutGroup: {spacing: 0}]
          children:
            - name: Button$i
              repeat: 5
              rect: {size: [150, 100]}
              components: [Image, Button, SlotActionButton: {Button: ., Text: ./Label, Image: ./Icon}]
              children:
                - {name: Label, components: [Text: {raycastTarget: false}]}
                - {name: Icon, components: [Image: {raycastTarget: false}]}
)");
        AddScene(Testing::kTutorialOverlay, "Shared");
        // The list is read when the event arrives, so a test can change m_BoardActions between two
        // selections. The slot is not looked at, and an empty one is offered the same actions.
        Listen<GetSlotActionsEvent>([this](GetSlotActionsEvent& evt) {
            evt.SlotActions->insert(evt.SlotActions->end(), m_BoardActions.begin(), m_BoardActions.end());
        });
    }

    void Select(Ref<BoardSlot> slot) {
        // Passing null for the slot selects nothing, which hides the panel.
        SelectSlotEvent::Get(slot, true).SendGlobal(Channel::kBoard);
        Play(kFaded);
    }

    /// An action that counts its runs under its label.
    SlotAction Counted(int id, const std::string& name) {
        // The action keeps a pointer into m_Runs. It stays valid while further labels are added,
        // because std::map does not move its elements. Actions with the same label share one
        // count.
        return {.Id = id, .Name = name, .Action = Unowned([runs = &m_Runs[name]] { ++*runs; })};
    }

    static std::vector<SlotAction>& ActionsOf(const std::shared_ptr<ItemInstance>& item) {
        // Returned by reference so that a test can replace the list. The item must carry Offers,
        // as the teas do and the clock does not.
        return item->GetComponent<Offers>()->actions;
    }

    static SlotActionButton& Button(int index) {
        return Get<SlotActionButton>(fmt::format("Panel/Content/Buttons/Button{}", index));
    }

    /// The labels of the buttons that show, in their order.
    static std::string Shown() {
        std::string labels;
        for (int i = 0; i < 5; ++i) {
            // Buttons that are switched off are passed over, so the result holds only what the
            // player can see.
            if (!Button(i).Node().ActiveSelf()) continue;
            labels += (labels.empty() ? "" : " ") +
                      Get<Text>(fmt::format("Panel/Content/Buttons/Button{}/Label", i)).GetText();
        }
        return labels;
    }

    static float PanelAlpha() { return Get<CanvasGroup>("Panel").Alpha(); }
    static std::string Description() { return Get<Text>("Panel/Content/Text").GetText(); }
    // Tells what a tap at this point would meet, with "nothing" standing for no graphic at all.
    static std::string HitAt(Vec2 point) {
        const Ref<Graphic> hit = GraphicRaycaster::TopmostAt(point);
        return hit ? hit->Name() : "nothing";
    }

    std::vector<SlotAction> m_BoardActions;
    std::map<std::string, int> m_Runs;
};

TEST_F(DescriptionManagerTest, ShowsTheSelectedItemWithAtMostFourActionsInTheirOrder) {
    const struct {
        std::vector<int> boardIds;
        std::string shown;
        int complaints;
    } cases[] = {
        {{SlotAction::kSell}, "SKIP OPEN SELL DANCE", 0},
        {{SlotAction::kSell, SlotAction::kUndoSell}, "SKIP OPEN SELL UNDO", 1},
    };
    const std::map<int, std::string> names{{SlotAction::kSell, "SELL"}, {SlotAction::kUndoSell, "UNDO"}};
    for (const auto& each : cases) {
        m_BoardActions.clear();
        for (const int id : each.boardIds) m_BoardActions.push_back(Counted(id, names.at(id)));
        const auto tea = Place("Tea1", 4);
        // The tea lists its actions in the reverse of the order in which they appear, so the
        // expected labels prove that the panel sorts them.
        ActionsOf(tea) = {Counted(5, "DANCE"), Counted(SlotAction::kOpenChest, "OPEN"),
                          Counted(SlotAction::kSkipRechargeGem, "SKIP")};

        Select(Slot(4));
        EXPECT_FLOAT_EQ(PanelAlpha(), 1);
        EXPECT_EQ(Description(), "Level 1. Merge to create next level!");
        EXPECT_EQ(Get<Image>("Panel/Content/Icon").GetSprite(), Resources::Load<Sprite>("icons/cup"));
        EXPECT_FLOAT_EQ(Get<Image>("Panel/Content/Icon").GetColor().a, 1);
        EXPECT_EQ(Shown(), each.shown);
        // The complaint names the actions as they were gathered, the board's before the item's and
        // not yet sorted.
        EXPECT_EQ(m_Log.Take(LogLevel::Exception,
                             "Cannot show more than 4 item actions. (5): SELL - UNDO - DANCE - OPEN - SKIP"),
                  each.complaints);
        // Frees slot 4 for the tea of the next case.
        ItemManager::DestroyItem(tea);
    }
}

TEST_F(DescriptionManagerTest, TheInfoButtonLeadsToThePageOfAnItemThatCanBeSeen) {
    std::vector<Ref<ItemTemplate>> pages;
    Listen<Catalogue::ShowInfoEvent>([&](auto& evt) { pages.push_back(evt.itemTemplate); });
    Place("Tea2", 0);
    Place("Tea1", 1)->AddComponent<Hidden>();
    m_BoardActions = {Counted(SlotAction::kUndoSell, "UNDO")};

    const struct {
        int slot;
        // Slot 0 has a visible tea, slot 1 a tea under a cover and slot 2 nothing at all.
        bool hasPage;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& [slot, hasPage] : cases) {
        SCOPED_TRACE(slot);
        Select(Slot(slot));
        EXPECT_EQ(Node("Panel/Content/Info/Icon").ActiveSelf(), hasPage);
        // The button is tapped in all three cases, so the single page below also proves that the
        // other two taps lead nowhere.
        Tap("Panel/Content/Info");
    }
    EXPECT_THAT(pages, ElementsAre(Template("Tea2")));

    // What the board offers for an empty slot is all that it shows.
    EXPECT_EQ(Description(), "");
    // The icon is made transparent for an empty slot, whereas a shown item gives it an alpha of 1.
    // The loop has left slot 2 selected, and these checks rely on that.
    EXPECT_FLOAT_EQ(Get<Image>("Panel/Content/Icon").GetColor().a, 0);
    EXPECT_EQ(Shown(), "UNDO");
}

TEST_F(DescriptionManagerTest, SelectingNothingLeavesThePanelHiddenAndOutOfReach) {
    m_BoardActions = {Counted(SlotAction::kSell, "SELL")};
    Place("Clock1", 4);
    Select(Slot(4));
    // The point is noted while the button shows, because the later taps must land on the same
    // place after it has gone.
    const Vec2 sell = Button(0).GetTransform().WorldBounds().Center();
    Tap(sell);
    // This first tap proves that the point really meets the button, without which the later taps
    // would show nothing.
    EXPECT_EQ(m_Runs["SELL"], 1);

    const int asked = Slot(4)->GetItem()->GetComponent<Gauge>()->asked;
    // The event is sent directly and not through Select, which would play the fade before the next
    // tap.
    SelectSlotEvent::Get(nullptr, true).SendGlobal(Channel::kBoard);
    // Falls while the panel is still fading and must already have no effect.
    Tap(sell);
    Play(kFaded);
    EXPECT_FLOAT_EQ(PanelAlpha(), 0);
    Tap(sell);
    // Three seconds would bring about three more requests if the clock's description were still
    // being refreshed.
    Play(3);
    EXPECT_EQ(m_Runs["SELL"], 1);
    EXPECT_EQ(Slot(4)->GetItem()->GetComponent<Gauge>()->asked, asked);
}

TEST_F(DescriptionManagerTest, ADescriptionThatCountsTimeIsWrittenAnewEverySecondWhileItsSlotIsSelected) {
    const auto clock = Place("Clock1", 4);
    Place("Tea1", 5);
    Select(Slot(4));
    EXPECT_EQ(Description(), "asked 1");
    // Select has already played half a second. This ends at 1.5 seconds, past one refresh, and the
    // next stretch ends at 3.5, past those at 2 and 3, which makes four requests with the first.
    // The half second keeps the checks clear of the refreshes.
    Play(1);
    EXPECT_EQ(Description(), "asked 2");
    Play(2);
    EXPECT_EQ(Description(), "asked 4");

    Select(Slot(5));
    Play(3);
    // The count stands at 4 although more than three seconds have passed, so the clock is no
    // longer asked once another slot is selected.
    EXPECT_EQ(clock->GetComponent<Gauge>()->asked, 4);
    EXPECT_EQ(Description(), "Level 1. Merge to create next level!");
}

TEST_F(DescriptionManagerTest, AnActionRunsAndThenThePanelShowsWhatItHasChanged) {
    const auto tea = Place("Tea1", 4);
    ActionsOf(tea) = {{.Id = SlotAction::kOpenChest,
                       .Name = "OPEN",
                       .Action = Unowned([&] {
                           // The action changes both sources, the item's list and the board's, and
                           // the panel has to pick up both without a new selection.
                           ActionsOf(tea) = {Counted(SlotAction::kSkipChestOpening, "SKIP")};
                           m_BoardActions = {Counted(SlotAction::kSell, "SELL")};
                       })}};
    Select(Slot(4));
    EXPECT_EQ(Shown(), "OPEN");

    Tap("Panel/Content/Buttons/Button0");
    Play(kFaded);
    EXPECT_EQ(Shown(), "SKIP SELL");
    // The second button had no action before, so this tap shows that it received the new action
    // along with its label.
    Tap("Panel/Content/Buttons/Button1");
    EXPECT_EQ(m_Runs["SELL"], 1);
}

TEST_F(DescriptionManagerTest, AHintIsShownOnceEverForEachKindOfHint) {
    constexpr int kSellHint = 10;
    constexpr int kSkipHint = 30;
    constexpr int kNewHint = 11;
    // Seconds to play until the hint's text stands complete in the bubble.
    constexpr double kTyped = 1.5;
    SerializationContext& save = SerializationContext::Default();
    // Marks the skip hint as seen. The skip action comes first in the order, so the panel has to
    // pass over it and give the hint to the next one.
    save.SetBool(fmt::format("slot_tuto_{}", kSkipHint), true);
    const auto hinted = [](SlotAction action, int hint) {
        action.TutorialFocus = true;
        action.TutorialText = "Sell what you do not need!";
        action.TutorialId = hint;
        return action;
    };
    // Both actions carry the same hint id, so one showing uses up the hint for both.
    m_BoardActions = {hinted(Counted(SlotAction::kSell, "SELL"), kSellHint),
                      hinted(Counted(SlotAction::kTrash, "TRASH"), kSellHint)};
    const auto tea = Place("Tea1", 4);
    ActionsOf(tea) = {hinted(Counted(SlotAction::kSkipRechargeGem, "SKIP"), kSkipHint), Counted(5, "DANCE")};
    // A point away from the buttons, used to find out whether the overlay's darkness covers the
    // screen.
    const Vec2 elsewhere{540, 1500};

    Select(Slot(4));
    Play(kTyped);
    // With SKIP in front, SELL stands on the second button, whose index is 1.
    const Vec2 sell = Button(1).GetTransform().WorldBounds().Center();
    EXPECT_EQ(Shown(), "SKIP SELL TRASH DANCE");
    EXPECT_EQ(Get<Text>("Overlay/Bubble").GetText(), "Sell what you do not need!");
    EXPECT_EQ(HitAt(elsewhere), "Darkness");
    // The darkness leaves the button of the hint within reach, so the player can press it.
    EXPECT_EQ(HitAt(sell), "Button1");
    // The hint is recorded as seen when it is shown, before anything has been pressed.
    EXPECT_TRUE(save.GetBool(fmt::format("slot_tuto_{}", kSellHint), false));

    // Shown again, the same button still has the hint; pressed, it ends the hint first.
    std::string hitWhenSold;
    // The replacement looks at the screen while it runs, so it records whether the darkness had
    // gone before the action began.
    m_BoardActions[0].Action = Unowned([&] { hitWhenSold = HitAt(elsewhere); });
    Select(Slot(4));
    Tap(sell);
    EXPECT_EQ(hitWhenSold, "nothing");

    Select(Slot(4));
    Play(kTyped);
    // SELL and TRASH still ask for a hint, but their shared id has been stored and neither gets
    // one.
    EXPECT_EQ(HitAt(elsewhere), "nothing");

    // The same kind of action gets a hint again under a new id, since the id and not the action
    // decides what has been seen.
    m_BoardActions = {hinted(Counted(SlotAction::kSell, "SELL"), kNewHint)};
    Select(Slot(4));
    Play(kTyped);
    EXPECT_EQ(HitAt(elsewhere), "Darkness");
    Select(nullptr);
    EXPECT_EQ(HitAt(elsewhere), "nothing");
}

TEST_F(DescriptionManagerTest, AHintGoesWithTheActionThatItWasShownFor) {
    SlotAction open = Counted(SlotAction::kOpenChest, "OPEN");
    open.TutorialFocus = true;
    open.TutorialText = "Open it!";
    open.TutorialId = 12;
    ActionsOf(Place("Tea1", 4)) = {open};
    // The second tea's action carries no hint and takes the same first button that OPEN had.
    ActionsOf(Place("Tea2", 5)) = {Counted(SlotAction::kSkipRechargeGem, "SKIP")};
    const Vec2 elsewhere{540, 1500};

    Select(Slot(4));
    Play(1);
    // The rest of the test means nothing unless the hint is up, so it stops here otherwise.
    ASSERT_EQ(HitAt(elsewhere), "Darkness");
    Select(Slot(4));
    EXPECT_EQ(HitAt(elsewhere), "Darkness") << "the same action only comes again";

    // Left over a button that now skips, it would keep the board from the player with nothing to end it.
    Select(Slot(5));
    EXPECT_EQ(Shown(), "SKIP");
    EXPECT_EQ(HitAt(elsewhere), "nothing");
}

TEST_F(DescriptionManagerTest, AButtonThatIsChangedAgainMidwayEndsUpInUse) {
    constexpr double kMidway = 0.1;
    Place("Tea1", 4);
    // The tea offers no actions here. The selection only brings up the panel, and the test then
    // drives the first button itself.
    Select(Slot(4));
    SlotActionButton& button = Button(0);
    const struct {
        const char* what;
        std::function<void()> begin;
    } cases[] = {
        {"growing in", [&] { button.Disable(), button.EnableAnimated(Counted(SlotAction::kSell, "SELL")); }},
        {"shrinking away", [&] { button.DisableAnimated(); }},
        {"turning to another", [&] { button.EnableAnimated(Counted(SlotAction::kTrash, "TRASH")); }},
    };
    for (const auto& [what, begin] : cases) {
        SCOPED_TRACE(what);
        // Puts the button at rest and in use, so every case begins from the same state.
        button.Enable(Counted(SlotAction::kSell, "SELL"));
        begin();
        Play(kMidway);
        // Arrives while the earlier animation is still under way. The label is the name of the
        // case, which gives each case its own count in m_Runs.
        button.EnableAnimated(Counted(SlotAction::kSell, what));
        Play(kFaded);
        EXPECT_TRUE(button.IsEnabled());
        EXPECT_EQ(Get<Text>("Panel/Content/Buttons/Button0/Label").GetText(), what);
        // A shrinking or growing that was left unfinished would show as a scale other than 1.
        EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(1));
        Tap(button.Node());
        // The button must also take taps again and run the latest action, not the one that it was
        // changing to before.
        EXPECT_EQ(m_Runs[what], 1);
    }
}

}  // namespace
}  // namespace BoardManagement
