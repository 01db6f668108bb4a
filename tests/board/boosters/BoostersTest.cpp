/*
 * Drives the boosters of the board through the events that a player's drop or tap would send, and
 * checks what they leave on the slots, in the item records and in the events they send on. The
 * fixture writes one chain of items per booster, answers the question whether a tapped slot may be
 * collected, and notes the energy events in m_Heard. Drop offers one item to another, while taps
 * go through Click or, where the test needs to set up the event itself, straight to the item's
 * components. Tests that run several cases on one board destroy their items after each case, since
 * leftovers would change the next one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/boosters/DropBoosters.h"
#include "board/boosters/ShapeShifter.h"
#include "board/boosters/TapBoosters.h"
#include "board/components/Bubble.h"
#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/sources/SourcesTest.h"
#include "engine/content/TypeInfo.h"
#include "items/templates/DesignerMarks.h"

namespace BoardManagement {
namespace {

using ResourceManagement::DelayNextEnergyEarnEvent;
using ResourceManagement::EarnInfiniteEnergyEvent;
using testing::ElementsAre;
using testing::IsEmpty;

/// The sources' board with its teas and machine, and one booster of each kind: "Copy1" copies items up to level 2 but
/// no sources, "Copy2" anything up to level 7; "Charge1" supercharges, "Boost1" gives 5 minutes of free energy,
/// "Skip1" skips 30 minutes, and "Gift1" leaves a Tea2 behind; "Crate1" and "Parcel1" are boxes of the two kinds.
/// Collection is granted on the selected slot only.
class BoostersTest : public SourcesTest {
protected:
    BoostersTest() {
        // The second level gives no values, so Copy2 runs on the Duplicator's own defaults. The
        // tests rely on these letting it copy sources, which Copy1 refuses.
        WriteContent("data/Items/Copy.yaml",
                     Chain("Copy", 6, "Duplicator: {MaxLevel: 2, CanDuplicateSources: false}", "Duplicator: {}"));
        WriteContent("data/Items/Charge.yaml", Chain("Charge", 16, "SuperCharger"));
        WriteContent("data/Items/Boost.yaml", Chain("Boost", 17, "EnergyBoost: {Minutes: 5}"));
        WriteContent("data/Items/Skip.yaml", Chain("Skip", 18, "TimeSkipper: {Minutes: 30}"));
        WriteContent("data/Items/Gift.yaml", Chain("Gift", 19, "ShapeShifter: {targetTemplate: Items/Tea/Tea2}"));
        WriteContent("data/Items/Crate.yaml",
                     Chain("Crate", 20, "BoxSource: {spawnCount: 3, items: [Items/Tea/Tea1]}"));
        WriteContent("data/Items/Parcel.yaml",
                     Chain("Parcel", 21, "DeterministicBoxSource: {items: [Items/Tea/Tea1]}"));
    }

    void SetUp() override {
        SourcesTest::SetUp();
        // The listener reads m_Selected at each event, so a test moves the selection just by
        // setting it between two taps. Click does not change it.
        Listen<CollectablePermissionEvent>(
            [this](auto& evt) { evt.result = evt.slot == Slot(m_Selected) ? EventResult::Success : EventResult::None; },
            {}, Channel::kBoard);
        Listen<EarnInfiniteEnergyEvent>([this](auto& evt) { m_Heard.push_back(fmt::format("free {}", evt.Minutes)); });
        Listen<DelayNextEnergyEarnEvent>(
            [this](auto& evt) { m_Heard.push_back(fmt::format("delay {}", evt.Minutes)); });
    }

    /// A chain whose levels carry these components, one level each.
    template <class... Components>
    static std::string Chain(std::string_view name, int id, Components... components) {
        std::string yaml = fmt::format("- {{name: Chain, ItemChain: {{id: {}, visibleName: {}}}}}\n", id, name);
        int level = 0;
        for (const std::string_view component : {std::string_view(components)...}) {
            ++level;
            // Doubled braces come out as single ones in the YAML. For the second level of Copy
            // this gives the name Copy2, the visible name "Copy 2" and the id 6 * 100 + 2 = 602,
            // so a chain id must differ from the others and a chain must stay below 100 levels to
            // keep ids unique.
            yaml += fmt::format(
                "- {{name: {0}{1}, ItemTemplate: {{id: {2}, visibleName: {0} {1}, m_Components: [ChainMember: "
                "{{chain: Items/{0}/Chain, level: {1}}}, Draggable, IconRenderer: {{icon: icons/cup}}, {3}]}}}}\n",
                name, level, id * 100 + level, component);
        }
        return yaml;
    }

    /// The special drop as the drag resolution offers it; whether a booster took it.
    static bool Drop(int from, int to) {
        // The dragged item is asked first, and the target hears the same event only if the dragged
        // one has not consumed it. A booster lying on the target slot therefore gets its chance
        // too, which lets a test show that it declines.
        const auto drop = SpecialDropEvent::Get(Slot(from), Slot(to));
        Slot(from)->SendToComponents(*drop);
        if (!drop->IsConsumed()) Slot(to)->SendToComponents(*drop);
        return drop->IsConsumed();
    }

    static std::string Record(int slot) { return JsonSerialization::Serialize(*Slot(slot)->GetItem()); }

    std::vector<std::string> m_Heard;
};

TEST_F(BoostersTest, ADuplicatorRefusesWhatItMayNotCopyAndTheDropGoesOn) {
    struct Case {
        const char* what;
        std::function<void()> place;
        // Boxes are sources too: only the duplicator that copies sources shows that they are refused as boxes.
        const char* duplicator = "Copy1";
    };
    const std::vector<Case> cases = {
        {"above its level", [] { Place("Tea3", 4); }},
        {"a source", [] { Load(Machine(5), 4); }},
        {"a box", [] { Place("Crate1", 4); }, "Copy2"},
        {"a box of set contents", [] { Place("Parcel1", 4); }, "Copy2"},
        {"another duplicator", [] { Place("Copy1", 4); }},
        {"hidden", [] { PlaceWith<Hidden>("Tea1", 4); }},
        {"locked", [] { PlaceWith<Locked>("Tea1", 4); }},
    };
    for (const Case& each : cases) {
        const auto duplicator = Place(each.duplicator, 1);
        each.place();
        EXPECT_FALSE(Drop(1, 4)) << each.what;
        EXPECT_EQ(Slot(1)->GetItem(), duplicator) << each.what;
        // Two items mean that the duplicator and its target are both still there and that no copy
        // has appeared on any of the nine slots.
        int items = 0;
        for (int slot = 0; slot < 9; ++slot) items += Slot(slot)->HasItem() ? 1 : 0;
        EXPECT_EQ(items, 2) << each.what;
        // The refused duplicator is still on slot 1, so both slots have to be emptied before the
        // next case places its pair.
        for (int slot : {1, 4}) ItemManager::DestroyItem(Slot(slot)->GetItem());
    }
}

TEST_F(BoostersTest, ADuplicatorCopiesASourceWithItsStateNextToItAndIsUsedUp) {
    // The values differ from those of a fresh machine as far as the test needs: 5 spawns left and
    // 42,000 on the counter must turn up in the copy, which shows that it is made from the live
    // item and not just from its template.
    Load(Machine(5, true, kNow, 42'000), 4);
    Place("Copy2", 8);
    // It acts only as the dragged item.
    EXPECT_FALSE(Drop(4, 8));

    EXPECT_TRUE(Drop(8, 4));
    EXPECT_EQ(At(8), ".");
    std::vector<int> copies;
    for (int slot = 0; slot < 9; ++slot) {
        if (slot != 4 && At(slot) == "Grinder") copies.push_back(slot);
    }
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_NE(copies[0], 0) << "a slot beside the target, not the far corner";
    const auto copy = SourceOf(copies[0]);
    EXPECT_EQ(copy->spawnCountRemaining, 5);
    EXPECT_EQ(copy->Counter().RemainingTime(), 42'000);
}

TEST_F(BoostersTest, ADuplicatorThatIsAnsweredNoFreeSlotIsUsedUpAndSaysSo) {
    // Consuming the request at critical priority, without naming a slot, keeps later listeners
    // from answering it. The duplicator thus sees a full board although eight slots are free.
    Listen<RequestEmptySlotEvent>([](auto& evt) { evt.Consume(); }, Priority::Critical, Channel::kBoard);
    Place("Tea1", 4);
    Place("Copy2", 0);
    EXPECT_TRUE(Drop(0, 4));
    EXPECT_EQ(At(0), ".");
    int items = 0;
    for (int slot = 0; slot < 9; ++slot) items += Slot(slot)->HasItem() ? 1 : 0;
    // The one item left is the Tea1 on slot 4: the duplicator is spent even though it made no
    // copy.
    EXPECT_EQ(items, 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Duplicator could not find empty slot."), 1);
}

TEST_F(BoostersTest, ACopyOfABubbledItemIsAnOrdinaryOne) {
    Place("Tea1", 4)->AddComponent<Bubble>();
    Place("Copy2", 0);
    EXPECT_TRUE(Drop(0, 4));
    EXPECT_TRUE(Slot(4)->GetItem()->HasComponent<Bubble>());
    int copies = 0;
    for (int slot = 0; slot < 9; ++slot) {
        // The target is passed over because it keeps its bubble; anything else found on the board
        // must be the copy.
        const auto item = slot != 4 ? Slot(slot)->GetItem() : nullptr;
        if (!item) continue;
        ++copies;
        EXPECT_EQ(At(slot), "Tea 1");
        EXPECT_FALSE(item->HasComponent<Bubble>());
    }
    EXPECT_EQ(copies, 1);
}

TEST_F(BoostersTest, ASuperchargedSourceSpawnsForFreeUntilItRunsEmptyAndKeepsItsMarkInItsRecord) {
    // Two spawns are left, so the first click has to keep the mark and the second, which empties
    // the source, has to remove it. Neither may be paid for.
    Load(Machine(2));
    Place("Charge1", 8);
    Place("Tea1", 5);
    EXPECT_FALSE(Drop(8, 5)) << "no source";
    EXPECT_TRUE(Drop(8, kSource));
    EXPECT_EQ(At(8), ".");
    // The mark is part of the serialized item, so a supercharged source that is saved and loaded
    // again can still have it.
    EXPECT_THAT(Record(kSource), testing::HasSubstr("SuperChargedEffect, GameLogic"));

    Click(kSource);
    EXPECT_THAT(m_Spent, IsEmpty());
    EXPECT_TRUE(Slot(kSource)->GetItem()->HasComponent<ISuperChargedEffect>());
    Click(kSource);
    EXPECT_THAT(m_Spent, IsEmpty());
    EXPECT_FALSE(Slot(kSource)->GetItem()->HasComponent<ISuperChargedEffect>()) << "empty, it loses the mark";
}

TEST_F(BoostersTest, ASuperchargerLeavesCoveredSourcesAlone) {
    for (const bool hidden : {true, false}) {
        const auto source = Load(Machine(5));
        if (hidden) {
            source->AddComponent<Hidden>();
        } else {
            source->AddComponent<Locked>();
        }
        Place("Charge1", 8);
        EXPECT_FALSE(Drop(8, kSource));
        EXPECT_FALSE(source->HasComponent<ISuperChargedEffect>());
        // The charger was refused and still stands on slot 8, so it has to go along with the
        // source before the second pass fills both slots again.
        for (int slot : {kSource, 8}) ItemManager::DestroyItem(Slot(slot)->GetItem());
    }
}

TEST_F(BoostersTest, AnEnergyBoostActsOnTheSecondTapOfAFreeItemOnly) {
    // Slot 3 counts as selected here, so permission to collect is granted and only the covering or
    // the refused tap can explain why nothing is heard.
    m_Selected = 3;
    // Covered, locked, or with a tap that something has refused, it ignores the tap even while selected.
    for (const int covering : {0, 1, 2}) {
        const auto boost = covering == 0   ? PlaceWith<Hidden>("Boost1", 3)
                           : covering == 1 ? PlaceWith<Locked>("Boost1", 3)
                                           : Place("Boost1", 3);
        const auto tap = ClickEvent::Get(Slot(3));
        // The result is set before the item sees the event, as if an earlier listener had turned
        // the tap down.
        if (covering == 2) tap->result = EventResult::Canceled;
        boost->SendToComponents(*tap);
        EXPECT_THAT(m_Heard, IsEmpty()) << covering;
        ItemManager::DestroyItem(boost);
    }

    const auto boost = Place("Boost1", 4);
    m_Selected = kSource;
    Click(4);
    EXPECT_THAT(m_Heard, IsEmpty()) << "the first tap only selects";
    m_Selected = 4;
    Click(4);
    EXPECT_THAT(m_Heard, ElementsAre("free 5"));
    EXPECT_TRUE(boost->IsDestroyed());
    EXPECT_EQ(At(4), ".");
}

TEST_F(BoostersTest, ATimeSkipperMovesTheGameClockAtTheFirstTapAndARechargingSourceWithIt) {
    // The source is empty with 20 minutes left to recharge, less than the 30 that the skipper
    // moves the clock, so the skip alone has to bring the next spawns.
    Load(Machine(0, true, kNow, 20 * kMinute));
    Frames(3);
    const int64_t before = GameTime().Value();
    // The selection stays on the source while slot 4 is tapped. An energy boost would ignore such
    // a tap; the skipper needs no permission and acts at once.
    m_Selected = kSource;
    const auto skipper = Place("Skip1", 4);
    Click(4);
    EXPECT_THAT(m_Heard, ElementsAre("delay 30"));
    EXPECT_EQ(GameTime().Value(), before + 30 * kMinute);
    EXPECT_TRUE(skipper->IsDestroyed());
    Frames(1);
    EXPECT_EQ(SourceOf()->spawnCountRemaining, kCapacity / 3) << "twenty minutes of recharging have passed";
}

TEST_F(BoostersTest, ATimeSkipperIgnoresCoveredRefusedAndInventoryTaps) {
    const int64_t before = GameTime().Value();
    // The kinds are hidden, locked, a tap already refused, and a slot of the inventory. Each
    // leaves the skipper alive, so it is destroyed by hand before the next.
    for (const int kind : {0, 1, 2, 3}) {
        const auto skipper = kind == 0   ? PlaceWith<Hidden>("Skip1", 3)
                             : kind == 1 ? PlaceWith<Locked>("Skip1", 3)
                                         : Place("Skip1", 3);
        const auto tap = ClickEvent::Get(Slot(3));
        if (kind == 2) tap->result = EventResult::Canceled;
        // Standing in the inventory, whose slots send on its channel.
        if (kind == 3) Slot(3)->SetEventChannel(Channel::kInventory);
        skipper->SendToComponents(*tap);
        // The slot goes back to the board's channel before the item is destroyed and the next
        // skipper placed, or the inventory case would leave its channel behind.
        Slot(3)->SetEventChannel(Channel::kBoard);
        EXPECT_FALSE(skipper->IsDestroyed()) << kind;
        ItemManager::DestroyItem(skipper);
    }
    EXPECT_THAT(m_Heard, IsEmpty());
    EXPECT_EQ(GameTime().Value(), before);
}

TEST_F(BoostersTest, BoostersSaveOnlyTheirTagAndTakeTheirValuesFromTheTemplate) {
    Place("Skip1", 3);
    Place("Copy1", 4);
    // The template id is 18 * 100 + 1 = 1801. TimeSkipper is written as a bare type tag without
    // its Minutes, so a changed value in the template also reaches items saved earlier.
    EXPECT_EQ(Record(3), R"({"m_TemplateId":1801,"m_InstanceComponents":[)"
                         R"({"$type":"BoardManagement.Components.ChainMember, GameLogic"},)"
                         R"({"$type":"BoardManagement.Components.Draggable, GameLogic"},)"
                         R"({"$type":"BoardManagement.Components.IconRenderer, GameLogic"},)"
                         R"({"$type":"BoardManagement.Components.TimeSkipper, GameLogic"}]})");
    // Both records are loaded onto other slots, so the values checked below have passed through
    // saving and loading.
    const auto skipper = Load(Record(3), 5);
    const auto duplicator = Load(Record(4), 6);
    EXPECT_EQ(skipper->GetComponent<TimeSkipper>()->Minutes, 30);
    EXPECT_EQ(duplicator->GetComponent<Duplicator>()->MaxLevel, 2);
    EXPECT_FALSE(duplicator->GetComponent<Duplicator>()->CanDuplicateSources);
    for (const auto& item : {skipper, duplicator}) {
        // The negated "or" demands that selling, trashing and ordering are each refused.
        EXPECT_FALSE(item->CanBeSold() || item->CanBeTrashed() || item->IsOrderable());
    }
    EXPECT_FALSE(Template("Skip1")->IsOrderable());
}

TEST_F(BoostersTest, TheItemDesignerShowsTheBoostersAuthoredFieldsUnderTheirOwnLabels) {
    const struct {
        const Type& type;
        const char* field;
        const char* label;
        const char* tooltip;
    } cases[] = {
        {TypeOf<Duplicator>(), "MaxLevel", "Max Level", ""},
        {TypeOf<Duplicator>(), "CanDuplicateSources", "Can Duplicate Sources", ""},
        {TypeOf<EnergyBoost>(), "Minutes", "Minutes", "Infinite energy duration"},
        {TypeOf<TimeSkipper>(), "Minutes", "Minutes", ""},
        {TypeOf<ShapeShifter>(), "targetTemplate", "Converts Into", "Upon being destroyed, this item will be spawned"},
    };
    for (const auto& each : cases) {
        const Field* field = each.type.FindField(each.field);
        // Stops the test here, because the field is dereferenced in the next step.
        ASSERT_NE(field, nullptr) << each.field;
        const auto* shown = field->marks.Find<ItemDesigner::ShowInDesignerAttribute>();
        ASSERT_NE(shown, nullptr) << each.field;
        EXPECT_EQ(shown->name, each.label) << each.field;
        EXPECT_EQ(shown->tooltip, each.tooltip) << each.field;
    }
}

TEST_F(BoostersTest, AShapeShifterDestroyedOnTheBoardLeavesItsTargetThreeFramesLaterUnlessTheSlotIsTaken) {
    const auto gift = Place("Gift1", 4);
    ItemManager::DestroyItem(gift);
    // One frame short of the delay the slot is still empty; the next frame brings the Tea2.
    // Together they pin the delay to exactly kDelayFrames.
    Frames(ShapeShifter::kDelayFrames - 1);
    EXPECT_EQ(At(4), ".");
    Frames(1);
    EXPECT_EQ(At(4), "Tea 2");

    ItemManager::DestroyItem(Slot(4)->GetItem());
    ItemManager::DestroyItem(Place("Gift1", 4));
    // The tea takes the slot while the gift's delay is still running, so the target finds it
    // occupied and must not replace what stands there.
    Place("Tea1", 4);
    Frames(ShapeShifter::kDelayFrames + 1);
    EXPECT_EQ(At(4), "Tea 1");

    // Moving to the inventory, or losing the component, leaves nothing.
    const auto moved = Place("Gift1", 5);
    moved->DisableDestroyActions();
    ItemManager::DestroyItem(moved);
    // This gift is not destroyed: it only loses its ShapeShifter, and it has to stay on slot 6 as
    // a plain item.
    const auto plain = Place("Gift1", 6);
    plain->RemoveComponent<ShapeShifter>();
    Frames(ShapeShifter::kDelayFrames + 1);
    EXPECT_EQ(At(5), ".");
    EXPECT_EQ(At(6), "Gift 1");
}

}  // namespace
}  // namespace BoardManagement
