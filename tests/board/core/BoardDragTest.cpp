/*
 * Drags items over a 3 x 3 board and checks that each drop has the right outcome and that no item
 * is lost or doubled. The fixture writes the fail, move, merge and swap events of the board
 * channel into m_Heard in the order in which they come, and its own merge listener does the
 * merging. A test places items, clears m_Heard, drags from one slot to a slot or a screen
 * position, and compares both m_Heard and the names left on the slots. Items have to be placed
 * before m_Heard is cleared, so that only the drop is judged.
 */
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/core/BoardDragManager.h"
#include "engine/core/Random.h"
#include "items/database/RuntimeDatabase.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A booster that acts on whatever it is dropped on.
struct Charm final : ItemComponent {
    std::string_view GetTypeName() const override { return "Tests.Charm, GameLogic"; }
    void GetEventListeners(EventListenerCollection& listeners) override {
        listeners.AddListener(Bind<&Charm::OnSpecialDrop>(this));
    }
    void RemoveEventListeners(EventListenerCollection& listeners) override {
        listeners.RemoveListener(Bind<&Charm::OnSpecialDrop>(this));
    }
    void OnSpecialDrop(SpecialDropEvent& evt) {
        // The event is consumed only if this very item is the one being dragged. A charm that
        // merely stands on the board leaves the drops of other items alone.
        if (evt.FromSlot->GetItem() == Item()) evt.Consume();
    }
};

/// A board with a drag manager, on which merges are made as the merge manager makes them, except that Tea2 is taken for
/// the top of its chain. It writes down each outcome of a drop.
class BoardDragTest : public BoardTest {
protected:
    // The type is registered by the base constructor, before the content written below names Charm
    // as a component.
    BoardDragTest() : BoardTest([](TypeRegistry& types) { types.Add<Charm>(); }) {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Charm.yaml", ChainYaml("Charm", 2, 1, ", Charm"));
    }

    /// The board draws nothing here, so the covers and padlocks of its items report that they have no picture.
    ~BoardDragTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    void SetUp() override {
        AddBoard(3, 3, "\n- {name: Drag, components: [BoardDragManager]}");
        // The notes listen at Critical and the merge at High, so a merge is written down before
        // Merge consumes the event or destroys the two items.
        Note<DragFailEvent>("fail", [](auto& evt) { return fmt::format("{}", evt.slot->GetIndex()); });
        Note<MoveEvent>("move", Between<MoveEvent>);
        Note<MergeEvent>("merge", Between<MergeEvent>);
        Note<SwapEvent>("swap", Between<SwapEvent>);
        Listen<MergeEvent>([](MergeEvent& evt) { Merge(evt); }, Priority::High, Channel::kBoard);
    }

    template <class Event>
    static std::string Between(Event& evt) {
        return fmt::format("{} {}", evt.sourceSlot->GetIndex(), evt.targetSlot->GetIndex());
    }

    template <class Event, class Detail>
    void Note(const char* what, Detail detail) {
        // The listener outlives this call and therefore copies its captures. Of the label it
        // copies only the pointer, so what has to be a string literal or something that lives as
        // long.
        Listen<Event>([this, what, detail](Event& evt) { m_Heard.push_back(fmt::format("{} {}", what, detail(evt))); },
                      Priority::Critical, Channel::kBoard);
    }

    static void Merge(MergeEvent& evt) {
        const auto source = evt.sourceSlot->GetItem();
        // Levels count from 1, so this is Tea2. The canceled result makes the drop fail after the
        // merge has been announced: Tea2 on Tea2 is heard as "merge 0 4" and then "fail 0", and
        // both items stay.
        if (source->Level() == 2) {
            evt.result = EventResult::Canceled;
            return evt.Consume();
        }
        // The next level is looked up while the source still exists, and the target's slot is
        // emptied before the result goes there. Tea1 dragged from slot 0 onto Tea1 on slot 4
        // leaves slot 0 free and a Tea 2 on slot 4.
        const auto next = AssetManagement::RuntimeDatabase::Instance()->GetNextLevel(*source);
        ItemManager::DestroyItem(source);
        ItemManager::DestroyItem(evt.targetSlot->GetItem());
        ItemManager::CreateItem(evt.targetSlot, next);
    }

    /// "Tea1" or "Tea1 Locked": a template, and the classes of the components that the item has beyond it.
    static std::shared_ptr<ItemInstance> PlaceWith(std::string_view what, int slot) {
        // Without a space find returns npos, and substr then takes the whole text, so "Tea1" is
        // the template's name as it stands.
        const std::string name(what.substr(0, what.find(' ')));
        const auto prototype = ItemManager::InstantiateFromTemplate(Template(name));
        // The component is added before CreateItem puts the instance on the board, so the item is
        // locked or hidden from its first moment there.
        if (what.ends_with("Locked")) prototype->AddComponent<Locked>();
        if (what.ends_with("Hidden")) prototype->AddComponent<Hidden>();
        return ItemManager::CreateItem(Slot(slot), prototype);
    }

    static void ClearBoard() {
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            if (const auto item = slot->GetItem()) ItemManager::DestroyItem(item);
        }
    }

    static std::string SlotPath(int index) { return fmt::format("Screen/Board/Slot{}", index); }

    std::vector<std::string> m_Heard;
};

TEST_F(BoardDragTest, EachDropHasExactlyOneOutcome) {
    struct Case {
        const char* what;
        const char* dragged;
        /// What stands on slot 4, where the drop goes, unless it goes elsewhere.
        const char* target;
        Spot drop;
        std::vector<std::string> heard;
        /// Slots 0 and 4 afterwards.
        const char* board;
    };
    // The first spot lies at nine tenths of slot 0's width and height, still inside it, and (900,
    // 1500) lies beyond the board. An empty target leaves slot 4 free. The booster's list is empty
    // because Charm consumes the special drop, after which neither a swap nor a failure may
    // follow.
    const Case cases[] = {
        {"onto its own slot", "Tea1", "", Spot(kSlotPixels * 0.9F, kSlotPixels * 0.9F), {"fail 0"}, "Tea 1|."},
        {"off the board", "Tea1", "", Spot(900, 1500), {"fail 0"}, "Tea 1|."},
        {"onto a free slot", "Tea1", "", SlotPath(4), {"move 0 4"}, ".|Tea 1"},
        {"onto an equal item", "Tea1", "Tea1", SlotPath(4), {"merge 0 4"}, ".|Tea 2"},
        {"onto another item", "Tea1", "Tea3", SlotPath(4), {"swap 0 4"}, "Tea 3|Tea 1"},
        {"onto an equal item at the top", "Tea3", "Tea3", SlotPath(4), {"swap 0 4"}, "Tea 3|Tea 3"},
        {"onto an equal locked item", "Tea1", "Tea1 Locked", SlotPath(4), {"merge 0 4"}, ".|Tea 2"},
        {"onto another locked item", "Tea1", "Tea3 Locked", SlotPath(4), {"fail 0"}, "Tea 1|Tea 3"},
        {"onto an equal hidden item", "Tea1", "Tea1 Hidden", SlotPath(4), {"fail 0"}, "Tea 1|Tea 1"},
        {"as a booster that acts", "Charm1", "Tea1", SlotPath(4), {}, "Charm 1|Tea 1"},
        {"into a merge that is called off", "Tea2", "Tea2", SlotPath(4), {"merge 0 4", "fail 0"}, "Tea 2|Tea 2"},
    };
    for (const Case& test : cases) {
        ClearBoard();
        PlaceWith(test.dragged, 0);
        if (*test.target) PlaceWith(test.target, 4);
        m_Heard.clear();

        Drag(SlotPath(0), test.drop);
        EXPECT_THAT(m_Heard, ElementsAreArray(test.heard)) << test.what;
        EXPECT_EQ(At(0) + "|" + At(4), test.board) << test.what;
    }
}

TEST_F(BoardDragTest, ADropThatAnotherListenerHasTakenIsLeftAlone) {
    // High puts this listener ahead of the drag manager. A consumed drop must not even be reported
    // as failed.
    Listen<EndDragEvent>([](EndDragEvent& evt) { evt.Consume(); }, Priority::High, Channel::kBoard);
    Place("Tea1", 0);
    Drag(SlotPath(0), SlotPath(4));
    EXPECT_THAT(m_Heard, IsEmpty());
    EXPECT_EQ(At(0), "Tea 1");
}

TEST_F(BoardDragTest, NothingIsDroppedOntoOrFromASlotThatAFlightHolds) {
    for (const int locked : {0, 4}) {
        ClearBoard();
        Place("Tea1", 0);
        Place("Tea1", 4);
        m_Heard.clear();

        Press(SlotPath(0));
        SlideTo(SlotPath(4));
        // The lock comes between the slide and the release, so the drag has begun normally and
        // only the drop can be refused. Without the lock the two equal items would merge.
        Slot(locked)->SetLocked(true);
        Release();
        Slot(locked)->SetLocked(false);
        EXPECT_THAT(m_Heard, ElementsAre("fail 0")) << "slot " << locked;
        EXPECT_EQ(At(0) + "|" + At(4), "Tea 1|Tea 1") << "slot " << locked;
    }
}

TEST_F(BoardDragTest, AnItemThatAnEarlierListenerTookIsNotDropped) {
    // As a drop on the inventory's button would, had it failed before letting the drop go.
    bool replace = false;
    // The event is not consumed, so it still reaches the drag manager, whose dragged item is gone
    // by then. The flag is captured by reference, which lets one listener serve both rounds.
    Listen<EndDragEvent>(
        [&](EndDragEvent& evt) {
            ItemManager::DestroyItem(evt.slot->GetItem());
            if (replace) Place("Tea3", 0);
        },
        Priority::High, Channel::kBoard);
    // In the first round slot 0 is empty at the drop, in the second it holds a Tea3 that nobody
    // dragged. A check for an empty slot alone would let the Tea3 be swapped with the Tea1 on slot
    // 4.
    for (const bool replaced : {false, true}) {
        replace = replaced;
        Place("Tea1", 0);
        Place("Tea1", 4);
        m_Heard.clear();

        Drag(SlotPath(0), SlotPath(4));
        EXPECT_THAT(m_Heard, IsEmpty());
        EXPECT_EQ(At(0) + "|" + At(4), replaced ? "Tea 3|Tea 1" : ".|Tea 1");
        EXPECT_EQ(m_Log.Take(Engine::LogLevel::Warning, "is not the one that was dragged"), 1);
        ClearBoard();
    }
}

TEST_F(BoardDragTest, NoRunOfHurriedGesturesLosesOrDoublesAnItem) {
    constexpr int kSlots = 9;
    constexpr int kGestures = 120;
    const char* const mix[] = {"Tea1", "Tea1", "Tea1 Locked", "Tea2", "Tea1 Hidden", "Tea1", "Tea3", "Tea2", ""};
    for (int slot = 0; slot < kSlots; ++slot) {
        if (*mix[slot]) PlaceWith(mix[slot], slot);
    }
    // Merges double the level's worth and halve the count, so this stays whatever is dropped where.
    const auto worth = [] {
        int sum = 0;
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            const auto item = slot->GetItem();
            if (!item) continue;
            EXPECT_FALSE(item->IsDestroyed());
            // The slot's item and the item's slot are two separate records, and a gesture that
            // updates only one of them shows up here.
            EXPECT_EQ(item->GetSlot(), slot);
            // A Tea1 counts 2, a Tea2 4 and a Tea3 8, so two Tea1 are worth the Tea2 they become.
            // The mix above starts with five Tea1, two Tea2 and one Tea3: 10 + 8 + 8 = 26.
            sum += 1 << item->Level();
        }
        return sum;
    };
    const int before = worth();

    // The fixed seed repeats the same gestures in each run, so the number of a failing one can be
    // used to find it again.
    RandomGenerator random(7);
    for (int i = 0; i < kGestures; ++i) {
        const int from = random.Range(0, kSlots);
        // The upper bound is left out, so this gives 0 to 9, and 9 stands for a drop off the
        // board. Starting from a free slot is part of the mix too.
        const int to = random.Range(0, kSlots + 1);
        const Spot drop = to < kSlots ? Spot(SlotPath(to)) : Spot(900, 1500);
        Drag(SlotPath(from), drop, random.Range(1, 3));
        ASSERT_EQ(worth(), before) << "after gesture " << i;
    }
    // Without a single merge the sum would have stayed the same for too simple a reason.
    EXPECT_GT(std::ranges::count_if(m_Heard, [](const std::string& line) { return line.starts_with("merge"); }), 0);
}

}  // namespace
}  // namespace BoardManagement
