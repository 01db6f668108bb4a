/*
 * Checks a box that hands out a fixed list in order, one item per tap and without energy, and the
 * hint that points a player at it. The box's place in its list is spawnIndex, which is saved with
 * the item, so several tests go through a record. The hint is shared by all boxes: it closes the
 * other slots to touches while it shows, and a saved flag keeps it from returning after the first
 * tap.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/components/Locked.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/SourcesTest.h"
#include "engine/ui/Graphic.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A parcel that hands out a third, a first and a second tea, whose hint has not been seen, on a board whose slots the
/// overlay can close to touches.
class BoardDeterministicBoxSourceTest : public SourcesTest {
protected:
    // The list is deliberately not in order of level, so a box that sorted it or picked at random
    // would be noticed.
    BoardDeterministicBoxSourceTest() {
        WriteContent("data/Items/Parcel.yaml", R"(
- {name: Chain, ItemChain: {id: 6, visibleName: Parcel}}
- {name: Parcel1, ItemTemplate: {id: 601, visibleName: Parcel, m_Components: [
    ChainMember: {chain: Items/Parcel/Chain, level: 1}, Draggable,
    DeterministicBoxSource: {items: [Items/Tea/Tea3, Items/Tea/Tea1, Items/Tea/Tea2]}]}}
- {name: Parcel2, ItemTemplate: {id: 602, visibleName: Big Parcel, m_Components: [
    ChainMember: {chain: Items/Parcel/Chain, level: 2}, DeterministicBoxSource: {items: [Items/Tea/Tea1]}]}}
)");
    }

    void SetUp() override {
        SourcesTest::SetUp();
        // The slots exist once the base fixture's SetUp has built the board, so they can be handed
        // to the tutorial only after it. Without them the overlay would have no board slots to
        // close.
        std::vector<Ref<Tutorials::ITouchTarget>> slots;
        for (const Ref<BoardSlot> slot : Grid().GetSlots()) slots.emplace_back(slot);
        Tutorials::Tutorial::SetBoardSlots(slots);
    }

    static std::string Record(int spawnIndex) {
        return fmt::format(
            R"({{"m_TemplateId":601,"m_InstanceComponents":[{{"$type":"BoardManagement.Components.DeterministicBoxSource, GameLogic",)"
            R"("spawnIndex":{}}}]}})",
            spawnIndex);
    }

    static bool Touchable(int slot) { return Slot(slot)->Raycaster()->RaycastTarget(); }
    // A missing key reads as false, so a fresh save counts as not having seen the hint.
    static bool Followed() { return SerializationContext::Default().GetBool("det_source_tutorial_shown", false); }
    static float HandAlpha() {
        return Tutorials::Tutorial::GetHandTransform().Node().GetComponent<Graphic>()->GetColor().a;
    }
    // Take counts the messages since the last call, so a later 0 means that the hint has not been
    // shown again.
    int Shown() { return m_Log.Take(LogLevel::Message, "det_source tutorial shown"); }
};

TEST_F(BoardDeterministicBoxSourceTest, ItHandsOutItsListInOrderAndGoesBeforeItsLastItemStands) {
    std::vector<int> targets;
    Listen<SourceSpawnEvent>([&](auto& evt) { targets.push_back(evt.targetSlot->GetIndex()); });
    Energy().SetValue(0);
    Place("Parcel1", kSource);
    Click(kSource);
    const std::string record = JsonSerialization::Serialize(*Slot(kSource)->GetItem());
    // The original goes before its record is loaded into the same slot, so the remaining two taps
    // are answered by the restored box.
    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    Load(record);
    EXPECT_EQ(Slot(kSource)->GetItem()->GetComponent<DeterministicBoxSource>()->spawnIndex, 1) << "saved";
    Click(kSource);
    Click(kSource);
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 3", "Tea 1", "Tea 2"));
    EXPECT_EQ(At(kSource), ".") << "its own slot was not free when the last one was granted";
    ASSERT_EQ(targets.size(), 3U);
    // The slot for the last item is chosen while the box still stands on its own, so that item
    // lands elsewhere even though the box's slot is free a moment later.
    EXPECT_NE(targets[2], kSource);
    EXPECT_EQ(At(targets[2]), "Tea 2");
    EXPECT_THAT(m_Spent, IsEmpty());
    EXPECT_THAT(m_Missing, IsEmpty());
}

TEST_F(BoardDeterministicBoxSourceTest, ARefusedTapHandsOutNothing) {
    Place("Parcel1", kSource);
    m_Selected = 1;
    Click(kSource);
    m_Selected = kSource;
    for (int slot = 1; slot < 9; ++slot) Place("Tea3", slot);
    Click(kSource);
    // One refusal is for the tap that only selects, the other for the full board. Neither may move
    // the index, or an item of the list would be lost.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Spawn was not permitted"), 2);
    EXPECT_EQ(Slot(kSource)->GetItem()->GetComponent<DeterministicBoxSource>()->spawnIndex, 0);
}

TEST_F(BoardDeterministicBoxSourceTest, ABoxSavedBeyondItsListSaysSoAndStays) {
    Load(Record(5));
    Click(kSource);
    Click(kSource);
    // Index 5 asks for the sixth item of a list of three, hence the 6 in the message. The box
    // neither goes nor moves its index, so the second tap reports the same number.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Deterministic box source does not have 6 items"), 2);
    EXPECT_EQ(At(kSource), "Parcel");
    EXPECT_THAT(m_Spawned, IsEmpty());
}

TEST_F(BoardDeterministicBoxSourceTest, ItsDescriptionLeavesRoomForTheChainsLine) {
    Place("Parcel1", kSource);
    Place("Parcel2", 1);
    std::string below;
    std::string top;
    Slot(kSource)->GetDescriptionText(below);
    Slot(1)->GetDescriptionText(top);
    // The box adds no space or line break of its own before the chain's sentence. The top box has
    // no next level, so that sentence is absent.
    EXPECT_EQ(below, "Level 1. Tap to create items!Merge to create next level!");
    EXPECT_EQ(top, "Max Level. Tap to create items!");
}

TEST_F(BoardDeterministicBoxSourceTest, AnUncoveredBoxPointsAtItselfUntilTheFirstTap) {
    Place("Parcel1", 3)->AddComponent<Locked>();
    Frames(4);
    EXPECT_EQ(Shown(), 0) << "a locked one";

    Place("Parcel1", kSource);
    Frames(4);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Touchable(kSource));
    EXPECT_FALSE(Touchable(1));
    // The hand fades in, so its alpha is read after half a second and compared with a margin
    // instead of an exact 1.
    Play(0.5);
    EXPECT_GT(HandAlpha(), 0.9F);

    m_Selected = 1;
    Click(kSource);
    EXPECT_TRUE(Followed()) << "the tap that only selects ends it too";
    EXPECT_THAT(m_Spawned, IsEmpty());
    Play(0.5);
    EXPECT_TRUE(Touchable(1));
    EXPECT_LT(HandAlpha(), 0.1F);
    m_Selected = kSource;
    Click(kSource);
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 3"));
    // A fresh, unlocked box on a free slot would qualify for the hint, so its absence comes from
    // the saved flag.
    Place("Parcel1", 5);
    Frames(4);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BoardDeterministicBoxSourceTest, ABoxOnAnotherBoardKeepsItsHintForTheMainOne) {
    // The storeroom's shelf: its scene is not the one in view, and the hint would close the main board to the finger.
    AddScene(R"(
- name: Shelf
  components: [Canvas, GraphicRaycaster, BoardGridManager: {m_Width: 1, m_Height: 1, m_Slots: ./*, m_EventChannel: 2}]
  children:
    - name: Slot0
      rect: {size: 100}
      components: [Image: {color: "#00000000"}, BoardSlot: {m_Background: ./Background, m_Raycaster: .}]
      children:
        - {name: Background, rect: {anchor: fill}, components: [Image: {enabled: false, raycastTarget: false}]}
)",
             "Shelf");
    const auto shelf = Get<BoardGridManager>("Shelf").GetSlots().at(0);
    ItemManager::CreateItem(shelf, ItemManager::InstantiateFromTemplate(Template("Parcel1")));
    // The same number of frames brings up the hint for a box on the main board, so the 0 is not a
    // matter of waiting too briefly.
    Frames(4);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Touchable(1));

    Place("Parcel1", kSource);
    Frames(4);
    // The shelf's box must not use up the hint either: had it set the flag, this count would be 0.
    EXPECT_EQ(Shown(), 1) << "the main board's box still has it";
}

}  // namespace
}  // namespace BoardManagement
