/*
 * Checks how an item that pays a resource behaves from the first tap to the payout: one tap
 * selects it, the next flies it to its counter, and the money is booked on arrival. The main
 * fixture builds a drawn board, answers where the gold counter stands and collects earnings and
 * uses as text in two lists, which the tests compare after letting time run with Play. Taps go
 * through the slot when selection matters and straight to the item when a particular event result
 * has to be forced. Other tests cover the pulse that invites a tap, which depends on the item's
 * level and on the board's status. Two further fixtures cover a board without graphics and the
 * item values in the game's own content.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/components/Collectable.h"
#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/core/BoardSelectionManager.h"
#include "board/graphics/BoardGraphicsTest.h"
#include "board/merge/BoardMergeManager.h"
#include "engine/core/Enum.h"
#include "engine/ui/PointerEvent.h"
#include "events/records/BoardEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/InterfaceEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/components/ChainMember.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace BoardManagement {
namespace {

using ResourceManagement::EarnResourceEvent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The closing brace directly after the type makes this a strict check: a record that also wrote
// the amount or the resource type into the object would not contain this text.
constexpr const char* kTag = R"({"$type":"BoardManagement.Components.Collectable, GameLogic"})";

/// Takes back a refusal of the tap by a box or a lock, as a fault would, so that the collectable sees a tap that
/// nothing before it has refused.
struct Unrefuse final : ItemComponent {
    std::string_view GetTypeName() const override { return "Tests.Unrefuse, GameLogic"; }
    void GetEventListeners(EventListenerCollection& listeners) override {
        // The reset has to fall between the refusal and the collectable's own look at the result,
        // so the place in the listener order matters here.
        listeners.AddListener(Bind<&Unrefuse::OnClick>(this), Priority::High);
    }
    void RemoveEventListeners(EventListenerCollection& listeners) override {
        // Binds the same method and object as the registration above, so that the two match.
        listeners.RemoveListener(Bind<&Unrefuse::OnClick>(this));
    }
    void OnClick(ClickEvent& evt) const { evt.result = EventResult::None; }
};

/// The drawn board with three coins that pay 5 gold each, two purses that pay 2.6 gold and a rock that pays nothing,
/// the board's own selection, and a stand-in for the resource bar whose gold counter stands in the top right corner. It
/// writes down every earning and every collectable that was used.
class CollectableTest : public BoardGraphicsTest {
protected:
    // Tests that need a second item put it on a low slot such as 0, so this one stays clear of
    // them.
    static constexpr int kSlot = 4;
    /// Less than the flight.
    static constexpr double kMidFlight = 0.5;
    /// More than the rest of it.
    static constexpr double kRestOfFlight = 0.3;
    /// Past the pulse's delay and into its first half.
    static constexpr double kIntoPulse = 1.3;
    /// A pulse goes down to 0.9.
    static constexpr float kAtRest = 0.001F;

    // The extra component type is registered here because a test adds it to live items. The item
    // files are written in the constructor so that they exist before SetUp builds the board.
    CollectableTest() : BoardGraphicsTest([](TypeRegistry& types) { types.Add<Unrefuse>(); }) {
        WriteContent("data/Items/Coin.yaml",
                     ChainYaml("Coin", 5, 3,
                               ", IconRenderer: {icon: icons/gold}, Collectable: {resourceType: Gold, amount: 5}"));
        // Without a Collectable entry, this item takes up a slot and pays nothing, which is what
        // the full-board test needs.
        WriteContent("data/Items/Rock.yaml", ChainYaml("Rock", 7, 1, ", IconRenderer: {icon: icons/cup}"));
        // 2.6 tells rounding from truncation: rounded it is 3, truncated it is 2.
        WriteContent("data/Items/Purse.yaml",
                     ChainYaml("Purse", 6, 2,
                               ", IconRenderer: {icon: icons/gold}, Collectable: {resourceType: Gold, amount: 2.6}"));
    }

    void SetUp() override {
        BoardGraphicsTest::SetUp();
        AddScene(R"(
- {name: Selection, components: [BoardSelectionManager]}
- name: Bar
  children:
    - {name: Gold, rect: {position: [280, 900]}})",
                 "Collect");
        // Gives the flight its destination. Requests for other resource types are left unanswered.
        Listen<UI::GetResourceUITransform>([](UI::GetResourceUITransform& evt) {
            if (evt.type == ResourceType::Gold) evt.transform = Node("Bar/Gold").GetTransform();
        });
        // Entries look like "Gold 5" and stand in order of arrival, so one ElementsAre checks
        // type, amount, order and the absence of extra payments.
        Listen<EarnResourceEvent>([this](EarnResourceEvent& evt) {
            m_Earned.push_back(fmt::format("{} {}", EnumName(evt.type), evt.amount));
        });
        // Keeps the type as text and not the collectable itself, whose item is destroyed at the
        // end of the flight.
        Listen<CollectableUsedEvent>(
            [this](CollectableUsedEvent& evt) { m_Used.emplace_back(EnumName(evt.collectable->GetResourceType())); });
    }

    /// A tap on the slot, as the pointer gives it.
    static void Click(int slot) {
        PointerEvent pointer;
        // Takes the slot's whole tap path, selection included, unlike the tests that send a
        // ClickEvent directly to the item.
        Slot(slot)->OnPointerClick(pointer);
    }

    static Ref<BoardSlot> Selected() { return Get<BoardSelectionManager>("Selection").SelectedSlot(); }
    static std::shared_ptr<Collectable> CollectableOn(int slot) {
        // The slot must hold an item, since the result of GetItem is used without a check.
        return Slot(slot)->GetItem()->GetComponent<Collectable>();
    }
    /// The scale of the picture that the icon layer shows.
    static float IconScale(const std::shared_ptr<ItemInstance>& item) {
        // Reads the local scale of the graphic inside its layer. The shrinking during a flight is
        // read from the container instead, so pulse and flight can be told apart.
        return IconOf(item)->Graphic()->GetTransform().LocalScale().x;
    }

    std::vector<std::string> m_Earned;
    std::vector<std::string> m_Used;
};

TEST_F(CollectableTest, TheFirstTapSelectsTheSecondFliesItToItsCounterWhereItPaysAndIsGone) {
    const auto coin = Place("Coin1", kSlot);
    Play(kSettled);

    Click(kSlot);
    EXPECT_EQ(Selected(), Slot(kSlot));
    EXPECT_FALSE(coin->GetComponent<Collectable>()->IsAnimating());
    // Waits after the first tap, so that a flight wrongly started by it would have time to pay and
    // show up in the list.
    Play(kSettled);
    EXPECT_THAT(m_Earned, IsEmpty()) << "the first tap only selects";

    Click(kSlot);
    const auto collectable = coin->GetComponent<Collectable>();
    EXPECT_TRUE(collectable->IsAnimating());
    EXPECT_TRUE(Slot(kSlot)->IsLocked()) << "no hover, tap or drag reaches it during the flight";
    Play(kMidFlight);
    EXPECT_THAT(m_Earned, IsEmpty()) << "it pays only on arrival";
    // The item stays in its slot while its picture travels, so the slot counts as occupied until
    // the payout.
    EXPECT_EQ(Slot(kSlot)->GetItem(), coin);
    const Vec3 counter = Node("Bar/Gold").GetTransform().Position();
    const Vec3 start = Slot(kSlot)->GetScreenPosition();
    // Compares the distance left from the picture to the counter with the full distance from the
    // slot, which proves movement towards the counter without fixing the path or its speed.
    EXPECT_LT(glm::length(ContainerOf(coin)->Position() - counter), glm::length(start - counter));
    EXPECT_LT(ContainerOf(coin)->Scale().x, 1) << "it shrinks on its way";

    // Together with the step before, 0.5 + 0.3 = 0.8 has now been played, so the flight has to end
    // between the two groups of checks.
    Play(kRestOfFlight);
    EXPECT_THAT(m_Earned, ElementsAre("Gold 5"));
    EXPECT_THAT(m_Used, ElementsAre("Gold"));
    EXPECT_FALSE(Slot(kSlot)->HasItem());
    EXPECT_FALSE(Slot(kSlot)->IsLocked());
    EXPECT_TRUE(coin->IsDestroyed());
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: used_collectable_level_1 level=1 type=Coin"), 1);
}

TEST_F(CollectableTest, AnItemThatGoesDuringItsFlightEarnsNothingAndLeavesItsSlotToTheNext) {
    const auto coin = Place("Coin1", kSlot);
    Click(kSlot);
    Click(kSlot);
    Play(kMidFlight);
    // Destroys the item while its flight is still running. The lock must come off the slot at once
    // and not when the flight would have ended.
    ItemManager::DestroyItem(coin);
    EXPECT_FALSE(Slot(kSlot)->IsLocked());
    // Another item flies in meanwhile, and holds the slot locked until it lands.
    const auto next = Place("Coin2", kSlot);
    Slot(kSlot)->SetLocked(true);
    // Plays past the moment at which the first flight would have landed. If its ending still ran,
    // it would unlock the slot under the second item or clear it.
    Play(kRestOfFlight);
    EXPECT_THAT(m_Earned, IsEmpty());
    EXPECT_TRUE(Slot(kSlot)->IsLocked());
    EXPECT_EQ(Slot(kSlot)->GetItem(), next);
}

TEST_F(CollectableTest, TwoQuickTapsOnASelectedCollectableEarnOnce) {
    const auto coin = Place("Coin1", kSlot);
    Click(kSlot);
    // Both events go straight to the item, past the slot and its lock. The first starts the
    // flight, and the second meets a collectable that is already animating and must not start or
    // pay another.
    for (int tap = 0; tap < 2; ++tap) {
        const auto click = ClickEvent::Get(Slot(kSlot));
        coin->SendToComponents(*click);
    }
    // A third tap takes the normal path and meets the locked slot. It must not add a payment
    // either.
    Click(kSlot);
    Play(kSettled);
    EXPECT_THAT(m_Earned, ElementsAre("Gold 5"));
}

TEST_F(CollectableTest, ARefusedTapOrOneOnAnUnselectedSlotDoesNothing) {
    const auto coin = Place("Coin1", kSlot);
    const auto other = Place("Coin1", 0);
    const auto collectable = coin->GetComponent<Collectable>();

    // Selection grants the collection only for its own slot.
    Click(0);
    // The event names this slot while slot 0 is the selected one, so permission is missing
    // although nothing has refused the tap itself.
    const auto elsewhere = ClickEvent::Get(Slot(kSlot));
    coin->SendToComponents(*elsewhere);
    EXPECT_FALSE(collectable->IsAnimating());

    // A tap that something before it has refused, on the selected slot.
    Click(kSlot);
    ASSERT_EQ(Selected(), Slot(kSlot));
    const auto refused = ClickEvent::Get(Slot(kSlot));
    // The result is set before sending, so the collectable receives an event that is already
    // refused. Selection would have permitted this one, which leaves the refusal as the sole
    // reason for doing nothing.
    refused->result = EventResult::Canceled;
    coin->SendToComponents(*refused);
    EXPECT_FALSE(collectable->IsAnimating());
    Play(kSettled);
    EXPECT_THAT(m_Earned, IsEmpty());
    EXPECT_TRUE(Slot(kSlot)->HasItem() && Slot(0)->HasItem());
    EXPECT_FALSE(Slot(kSlot)->IsLocked());
}

TEST_F(CollectableTest, AnAnswerOtherThanSuccessIsARefusal) {
    const auto coin = Place("Coin1", kSlot);
    Click(kSlot);
    // Captured by reference below, so assigning a new value changes what the one listener answers
    // from then on.
    EventResult answer = EventResult::None;
    // Writes over the grant that selection gives for its own slot, so the outcome depends on the
    // value set in the test alone.
    Listen<CollectablePermissionEvent>([&answer](CollectablePermissionEvent& evt) { evt.result = answer; },
                                       Priority::Normal, Channel::kBoard);
    // An unanswered request counts as a refusal just as a cancelled one does: permission has to be
    // given explicitly.
    for (const EventResult each : {EventResult::None, EventResult::Canceled}) {
        answer = each;
        Click(kSlot);
        EXPECT_FALSE(coin->GetComponent<Collectable>()->IsAnimating()) << static_cast<int>(each);
    }
    answer = EventResult::Success;
    Click(kSlot);
    Play(kSettled);
    EXPECT_THAT(m_Earned, ElementsAre("Gold 5"));
}

TEST_F(CollectableTest, AHiddenOrLockedCollectableIgnoresTheTapEvenWhenSelected) {
    const auto hidden = PlaceWith<Hidden>("Coin1", 0);
    const auto locked = PlaceWith<Locked>("Coin1", 1);
    const auto both = PlaceWith<Hidden, Locked>("Coin1", 2);
    Play(kSettled);
    for (const int slot : {0, 1, 2}) {
        // The first tap selects and the next two would collect, so a covered item gets two chances
        // to start a flight wrongly.
        Click(slot);
        EXPECT_EQ(Selected(), Slot(slot));
        Click(slot);
        Click(slot);
        EXPECT_FALSE(CollectableOn(slot)->IsAnimating()) << slot;
        EXPECT_FALSE(Slot(slot)->IsLocked()) << slot;
    }
    // Even a tap that reaches the component unrefused.
    for (const auto& item : {hidden, locked, both}) {
        // Clears the refusal made by the box or the lock. What still stops the flight now is the
        // collectable's own check of the item's state.
        item->AddComponent<Unrefuse>();
        Click(item->GetSlot()->GetIndex());
        Click(item->GetSlot()->GetIndex());
        EXPECT_FALSE(item->GetComponent<Collectable>()->IsAnimating());
    }
    Play(kSettled);
    EXPECT_THAT(m_Earned, IsEmpty());

    // Once the lock is gone, it is collected as any other.
    locked->RemoveComponent<ILocked>();
    // The loop above tapped slot 2 last, so slot 1 has lost the selection: one tap selects it
    // again and the second collects.
    Click(1);
    Click(1);
    Play(kSettled);
    EXPECT_THAT(m_Earned, ElementsAre("Gold 5"));
}

TEST_F(CollectableTest, ItDescribesTheRoundedAmountButPaysItTruncated) {
    const auto purse = Place("Purse1", kSlot);
    const auto top = Place("Purse2", 0);
    std::string text;
    // Both purses hold 2.6 and both texts say 3. The lower level can still merge and mentions it,
    // while the top of the chain offers the tap alone.
    purse->GetDescriptionText(text);
    EXPECT_EQ(text, "Level 1. Merge or tap to collect 3 Gold!");
    text.clear();
    top->GetDescriptionText(text);
    EXPECT_EQ(text, "Max Level. Tap to collect 3 Gold!");

    Click(kSlot);
    Click(kSlot);
    Play(kSettled);
    // The same 2.6 that was described as 3 is paid as 2, the fraction being dropped.
    EXPECT_THAT(m_Earned, ElementsAre("Gold 2"));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: used_collectable_level_1 level=1 type=Purse"), 1);

    // More than a balance can hold pays the most it can, and never turns into a debt.
    top->GetComponent<Collectable>()->amount = 3e9F;
    Click(0);
    Click(0);
    Play(kSettled);
    // The first payment is still in the list. 3e9 lies above the largest int, 2147483647, and
    // converting such a float directly is undefined in C++, so the amount has to be limited before
    // it becomes a whole number.
    EXPECT_THAT(m_Earned, ElementsAre("Gold 2", fmt::format("Gold {}", std::numeric_limits<int>::max())));
}

TEST_F(CollectableTest, ItIsNeitherSoldNorThrownAwayNorOrdered) {
    const auto coin = Place("Coin1", kSlot);
    EXPECT_FALSE(coin->CanBeSold());
    EXPECT_FALSE(coin->CanBeTrashed());
    EXPECT_FALSE(coin->IsOrderable());
    // Asks the template too, because orderability can be queried without any item on the board.
    EXPECT_FALSE(Template("Coin1")->IsOrderable());
}

TEST_F(CollectableTest, TheTopOfTheChainPulsesFromItsFirstGraphicsAndStopsWhenTheBoardIsFreeAgain) {
    const auto top = Place("Coin3", 0);
    const auto low = Place("Coin1", 1);
    // Coin3 is the last of three levels and pulses by itself on a free board. Coin1 can still be
    // merged and stays at rest.
    Play(kIntoPulse);
    EXPECT_TRUE(top->GetComponent<Collectable>()->IsPulsing());
    EXPECT_LT(IconScale(top), 1);
    EXPECT_FALSE(low->GetComponent<Collectable>()->IsPulsing());
    EXPECT_NEAR(IconScale(low), 1, kAtRest);

    // The test announces the board's state itself. The flag is changed before the event goes out,
    // so a listener that reads it finds the new value.
    SerializationContext::Default().SetBool("board_is_locked", true);
    BoardStatusChangeEvent::Get(BoardStatus::Locked).SendGlobal();
    Play(kIntoPulse);
    EXPECT_TRUE(low->GetComponent<Collectable>()->IsPulsing()) << "while the board is locked, every one pulses";
    EXPECT_LT(IconScale(low), 1);

    // Going from locked to full must not interrupt the pulses that are already running.
    BoardStatusChangeEvent::Get(BoardStatus::Full).SendGlobal();
    EXPECT_TRUE(top->GetComponent<Collectable>()->IsPulsing() && low->GetComponent<Collectable>()->IsPulsing());

    SerializationContext::Default().SetBool("board_is_locked", false);
    BoardStatusChangeEvent::Get(BoardStatus::Free).SendGlobal();
    // No time is played after the event, so the pulse has to stop and the icon's scale has to be
    // restored within the event itself, not at the end of the current swing.
    for (const auto& item : {top, low}) {
        EXPECT_FALSE(item->GetComponent<Collectable>()->IsPulsing());
        EXPECT_NEAR(IconScale(item), 1, kAtRest) << "the icon gets its size back";
    }
    Play(kIntoPulse);
    EXPECT_FALSE(top->GetComponent<Collectable>()->IsPulsing()) << "until its next graphics update";
    // Both items are updated, yet just the top level starts again: with the board free, being last
    // in the chain is the remaining reason to pulse.
    top->UpdateGraphics();
    low->UpdateGraphics();
    Play(kIntoPulse);
    EXPECT_TRUE(top->GetComponent<Collectable>()->IsPulsing());
    EXPECT_FALSE(low->GetComponent<Collectable>()->IsPulsing());
}

TEST_F(CollectableTest, TheMergeManagerHasEveryCollectablePulseWhileTheBoardIsFullWithoutAPair) {
    WriteContent("data/Spotlight.yaml", "Material: {}");
    AddScene("- {name: Merges, components: [BoardMergeManager: {m_HighLevelRewardItem: Items/Tea/Tea1}]}", "Merges");
    AddScene(Testing::kTutorialOverlay, "Shared");
    SerializationContext::Default().SetBool("merge_tutorial_shown", true);
    const char* names[] = {"Tea1", "Tea2", "Tea3", "Coin1", "Coin2", "Coin3", "Purse1", "Purse2"};
    // Eight different items fill slots 0 to 7, so Coin1 lands on slot 3 and no two are alike. Slot
    // 8 stays empty until the rock takes it, which leaves the board full without a pair.
    for (int slot = 0; const char* name : names) Place(name, slot++);
    Play(kIntoPulse);
    const auto low = Slot(3)->GetItem();
    EXPECT_FALSE(low->GetComponent<Collectable>()->IsPulsing()) << "the board has room";

    const auto last = Place("Rock1", 8);
    Play(kIntoPulse);
    // The fallback is the opposite of the expected value, here and in the later check that the
    // flag is false. A flag that was never written therefore fails the test.
    ASSERT_TRUE(SerializationContext::Default().GetBool("board_is_locked", false));
    EXPECT_TRUE(low->GetComponent<Collectable>()->IsPulsing());
    EXPECT_LT(IconScale(low), 1);

    // Removing the rock frees a slot, and the manager has to take back both the flag and the
    // pulses without help from the test.
    ItemManager::DestroyItem(last);
    Play(kSettled);
    EXPECT_FALSE(SerializationContext::Default().GetBool("board_is_locked", true));
    EXPECT_FALSE(low->GetComponent<Collectable>()->IsPulsing());
    EXPECT_NEAR(IconScale(low), 1, kAtRest);
}

TEST_F(CollectableTest, ALockedOrHiddenCollectableDoesNotInviteATap) {
    // Coin3 is the top of its chain and the board is locked as well, so both reasons to pulse hold
    // and the cover alone prevents it.
    const auto locked = PlaceWith<Locked>("Coin3", 0);
    const auto hidden = PlaceWith<Hidden>("Coin3", 1);
    SerializationContext::Default().SetBool("board_is_locked", true);
    BoardStatusChangeEvent::Get(BoardStatus::Locked).SendGlobal();
    Play(kIntoPulse);
    EXPECT_FALSE(locked->GetComponent<Collectable>()->IsPulsing());
    EXPECT_FALSE(hidden->GetComponent<Collectable>()->IsPulsing());

    // No status event follows. Taking the lock off has to be enough to start the pulse.
    locked->RemoveComponent<ILocked>();
    Play(kIntoPulse);
    EXPECT_TRUE(locked->GetComponent<Collectable>()->IsPulsing());
}

TEST_F(CollectableTest, APulseGoesOnThroughTheFlightAndEndsWithTheItem) {
    const auto top = Place("Coin3", kSlot);
    const auto low = Place("Coin1", 0);
    Play(kIntoPulse);
    const auto pulsing = top->GetComponent<Collectable>();
    ASSERT_TRUE(pulsing->IsPulsing());
    Click(kSlot);
    Click(kSlot);
    ASSERT_TRUE(pulsing->IsAnimating());
    // The flight moves and shrinks the container while the pulse scales the icon inside it, so
    // both can run together.
    EXPECT_TRUE(pulsing->IsPulsing());

    // The board locks up while the lower one is on its way: it pulses too.
    Click(0);
    Click(0);
    SerializationContext::Default().SetBool("board_is_locked", true);
    BoardStatusChangeEvent::Get(BoardStatus::Locked).SendGlobal();
    const auto flying = low->GetComponent<Collectable>();
    ASSERT_TRUE(flying->IsAnimating());
    // A flying item still listens to the board's status, so a pulse can begin in mid-flight.
    EXPECT_TRUE(flying->IsPulsing());

    Play(kSettled);
    // Each coin pays its own 5 once, in spite of the pulse running beside the flight.
    EXPECT_THAT(m_Earned, ElementsAre("Gold 5", "Gold 5"));
    EXPECT_FALSE(pulsing->IsPulsing()) << "nothing runs on once the item is gone";
    EXPECT_FALSE(flying->IsPulsing());
    // The suffix follows the item, 3 for Coin3, whereas level=1 is unchanged from the Coin1 case
    // and so is not the item's level.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: used_collectable_level_3 level=1 type=Coin"), 1);
}

TEST_F(CollectableTest, ARecordHoldsOnlyTheTagAndACopyTakesTheTemplatesValues) {
    const auto purse = Place("Purse1", kSlot);
    // Makes the live value differ from the template's 2.6. A copy that took it over from the
    // instance would show 40.
    purse->GetComponent<Collectable>()->amount = 40;
    const std::string record = JsonSerialization::Serialize(*purse);
    EXPECT_THAT(record, HasSubstr(kTag));

    const auto copy = ItemManager::CreateItemSerialize(Slot(0), purse);
    const auto collectable = copy->GetComponent<Collectable>();
    ASSERT_TRUE(collectable);
    EXPECT_EQ(collectable->resourceType, ResourceType::Gold);
    EXPECT_FLOAT_EQ(collectable->amount, 2.6F);
    EXPECT_EQ(copy->GetComponent<ICollectable>()->GetResourceType(), ResourceType::Gold);
}

/// A board that nobody draws: no item has a container to fly.
class UndrawnCollectableTest : public BoardTest {
protected:
    UndrawnCollectableTest() {
        WriteContent("data/Items/Coin.yaml",
                     ChainYaml("Coin", 5, 2, ", Collectable: {resourceType: Experience, amount: 4}"));
    }
    // Selection is part of this board too, so the second tap is permitted and the missing
    // container is what holds the flight back.
    void SetUp() override { AddBoard(2, 1, "\n- {name: Selection, components: [BoardSelectionManager]}"); }
};

TEST_F(UndrawnCollectableTest, WithoutAContainerNothingHappensAndItStaysUsable) {
    int earned = 0;
    Listen<EarnResourceEvent>([&earned](EarnResourceEvent& /*evt*/) { ++earned; });
    const auto coin = Place("Coin1", 0);
    PointerEvent pointer;
    Slot(0)->OnPointerClick(pointer);
    Slot(0)->OnPointerClick(pointer);
    // Longer than the 0.8 within which a drawn flight ends, so a late payment would be counted.
    Play(1);
    EXPECT_EQ(earned, 0);
    // The attempt must leave no trace: a collectable stuck in its animation or a slot left locked
    // could not be tapped again.
    EXPECT_FALSE(coin->GetComponent<Collectable>()->IsAnimating());
    EXPECT_FALSE(Slot(0)->IsLocked());
    EXPECT_EQ(Slot(0)->GetItem(), coin);
}

TEST_F(UndrawnCollectableTest, AnAuthoredCollectableEarnsSomething) {
    WriteContent("data/Items/Bad.yaml", ChainYaml("Bad", 7, 1, ", Collectable: {amount: 4}"));
    // The entry gives an amount but no resource type, and loading it must fail. The load sits in a
    // lambda so that the error arises inside the helper that reports it.
    EXPECT_THAT(ContentErrorOf([] { Resources::Load<ItemTemplate>("Items/Bad/Bad1"); }),
                HasSubstr("a collectable earns a resource"));
}

/// The collectables as they ship.
class ShippedCollectablesTest : public BoardTest {
protected:
    void SetUp() override { UseGameContent(); }
};

TEST_F(ShippedCollectablesTest, GoldEnergyDiamondsAndExperienceComeInFourLevelsThatPayMoreAndMore) {
    struct Case {
        std::string file;
        ResourceType type;
        std::vector<std::string> levels;
        std::vector<int> amounts;
    };
    // File and level name make up the path, as in Items/Gold/CoinStack. The amounts run parallel
    // to the levels, so both lists need the same length.
    const Case cases[] = {
        {"Gold", ResourceType::Gold, {"Coin", "CoinStack", "CoinPouch", "GoldPot"}, {5, 12, 30, 75}},
        {"Energy", ResourceType::Energy, {"Spark", "TwinBolts", "Battery", "StormJar"}, {5, 12, 30, 75}},
        {"Diamond", ResourceType::Diamond, {"Gem", "GemPair", "GemRing", "Crown"}, {1, 3, 8, 20}},
        {"Experience", ResourceType::Experience, {"Star", "TwinStars", "Medal", "Crest"}, {4, 10, 25, 60}},
    };
    std::vector<int> chains;
    for (const Case& chain : cases) {
        for (size_t level = 0; level < chain.levels.size(); ++level) {
            // Adds the item's path to any failure below, which the loop would otherwise leave
            // unnamed.
            SCOPED_TRACE(chain.file + "/" + chain.levels[level]);
            const Ref<ItemTemplate> item =
                Resources::Load<ItemTemplate>("Items/" + chain.file + "/" + chain.levels[level]);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->Level(), static_cast<int>(level) + 1);
            // Levels count from 1, so the second level of chain 30 has the id 30 * 100 + 2 = 3002.
            EXPECT_EQ(item->id, item->Chain()->id * 100 + item->Level());
            EXPECT_FALSE(item->Chain()->givesExperience) << "merging pickups brings no star";
            EXPECT_TRUE(item->GetComponent<IItemIcon>()->GetIcon());
            const auto collectable = item->GetComponent<Collectable>();
            ASSERT_TRUE(collectable);
            EXPECT_EQ(collectable->resourceType, chain.type);
            EXPECT_FLOAT_EQ(collectable->amount, static_cast<float>(chain.amounts[level]));
            EXPECT_FALSE(item->IsOrderable());
        }
        chains.push_back(Resources::Load<ItemTemplate>("Items/" + chain.file + "/" + chain.levels[0])->Chain()->id);
    }
    // The ids stand in the order of the cases above, so a new or moved case changes this list too.
    EXPECT_THAT(chains, ElementsAre(30, 31, 32, 33));
}

}  // namespace
}  // namespace BoardManagement
