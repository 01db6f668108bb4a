/*
 * Checks that the board is stored slot by slot in SerializationContext, under keys such as
 * board_slot_4, and that it comes back from there. Changes mark slots during a frame and the
 * writing follows at its end, so the tests change the board, call Step and then read the store.
 * Loading waits for kFramesUntilLoaded frames, and tests of a restart call Relaunch and add the
 * board anew. WriteProbe counts the records taken of an item and can make one fail.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/core/BoardSerializationManager.h"
#include "board/sources/BoxSource.h"
#include "events/saving/SerializationContext.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;

/// Rides on an item only to count how often the item's record is taken, and to make taking it fail. It plays no part in
/// the game: the box it rides on is the game's own.
struct WriteProbe final : ItemComponent {
    std::string_view GetTypeName() const override { return "Tests.WriteProbe, GameLogic"; }

    void Serialize(JsonWriter& /*writer*/) const override {
        // Counted before the throw, so a failed attempt counts as well.
        ++writes;
        if (broken) throw std::runtime_error("The record cannot be taken");
    }

    bool broken = false;
    // Mutable because Serialize is const and still has to count.
    mutable int writes = 0;
};

// WriteProbe is registered as a component type because the restart test reads a stored box back
// together with its probe.
class BoardSerializationTest : public BoardTest {
protected:
    /// The board draws nothing here, so the box reports that its energy indicator has no picture.
    ~BoardSerializationTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    /// A box of three teas.
    BoardSerializationTest() : BoardTest([](TypeRegistry& types) { types.Add<WriteProbe>(); }) {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Box.yaml",
                     ChainYaml("Box", 2, 1, ", BoxSource: {spawnCount: 3, items: [Items/Tea/Tea1]}"));
    }

    /// A box on the slot, with a probe on its record.
    static std::shared_ptr<WriteProbe> PlaceProbedBox(int slot) {
        const auto prototype = ItemManager::InstantiateFromTemplate(Template("Box1"));
        prototype->AddComponent<WriteProbe>();
        // The probe is fetched from the item that CreateItem returns and not from the prototype,
        // so a test watches the item that stands on the slot.
        return ItemManager::CreateItem(Slot(slot), prototype)->GetComponent<WriteProbe>();
    }
    static std::shared_ptr<BoxSource> BoxOn(int slot) { return Slot(slot)->GetItem()->GetComponent<BoxSource>(); }

    /// Counts the board's announcements from now on.
    void AddSavedBoard(bool autoSave = true) {
        // The doubled braces are literal ones for fmt::format. With autoSave false the component
        // reads BoardSerializationManager: {m_AutoSave: false}.
        AddBoard(
            3, 3,
            fmt::format("\n- {{name: Saver, components: [BoardSerializationManager: {{m_AutoSave: {}}}]}}", autoSave));
        Listen<BoardModifiedEvent>([this](auto&) { ++m_Modified; }, Priority::Normal, Channel::kBoard);
        for (const int channel : {Channel::kBoard, Channel::kGame}) {
            Listen<BoardInitializedEvent>(
                [this, channel](BoardInitializedEvent& evt) {
                    EXPECT_EQ(evt.slots.size(), 9U);
                    m_Initialized.push_back(channel);
                },
                Priority::Normal, channel);
        }
    }

    /// Plays the frames until the saved board has been loaded.
    void AddLoadedBoard(bool autoSave = true) {
        AddSavedBoard(autoSave);
        // Goes one frame beyond the load, and the count is then cleared so that a test sees its
        // own changes alone.
        Step(BoardSerializationManager::kFramesUntilLoaded + 1);
        m_Modified = 0;
    }

    static std::string Stored(int slot) {
        // The fallback "(none)" marks a slot that was never written, as opposed to one that was
        // stored with empty text.
        return SerializationContext::Default().GetString(fmt::format("board_slot_{}", slot), "(none)");
    }
    static int LeftInStore(int slot) {
        // The slot must have a box in the store, since neither the item nor its component is
        // checked for null.
        return JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(Stored(slot))
            ->GetComponent<BoxSource>()
            ->spawnCount;
    }
    // Rows end with a bar and a free slot is a dot, so a tea on slot 0 and a box on slot 2 give
    // "Tea 1 . Box 1|. . .|. . .|".
    static std::string Picture() {
        std::string picture;
        for (int i = 0; i < 9; ++i) picture += At(i) + (i % 3 == 2 ? "|" : " ");
        return picture;
    }

    int m_Modified = 0;
    std::vector<int> m_Initialized;
};

TEST_F(BoardSerializationTest, ASlotIsSavedAsItIsAtTheEndOfTheFrame) {
    AddLoadedBoard();
    Place("Box1", 4);
    Step();
    Tap("Screen/Board/Slot4");
    Step();
    // The box starts with three teas and the tap drops one. A record taken at the moment of the
    // announcement would still say 3.
    EXPECT_EQ(LeftInStore(4), 2) << "the count that the box lowered after announcing its drop";
    // The two written slots are the box's own and the one that received the tea. The other seven
    // were never touched.
    EXPECT_EQ(std::ranges::count_if(Grid().GetSlots(), [](auto slot) { return Stored(slot->GetIndex()) != "(none)"; }),
              2);
}

TEST_F(BoardSerializationTest, EachMarkedSlotIsWrittenOnceAFrameAndAnEmptiedOneHoldsNoText) {
    AddLoadedBoard();
    Place("Tea1", 0);
    Place("Tea1", 1);
    Step();
    m_Modified = 0;
    // A merge, as the merge manager makes it.
    ItemManager::DestroyItem(Slot(0)->GetItem());
    ItemManager::DestroyItem(Slot(1)->GetItem());
    const auto box = PlaceProbedBox(1);
    MergeEvent::Get(Slot(0), Slot(1)).SendGlobal(Channel::kBoard);
    Slot(1)->ForceSerialize(false);
    // Two destroyed items, a new box, a merge and a forced save are announced five times in all,
    // yet slot 1 is written once at the end of the frame.
    EXPECT_EQ(m_Modified, 5);

    Step();
    EXPECT_EQ(box->writes, 1);
    // Slot 0 was written as empty text, so the tea stored there a frame earlier cannot return on
    // the next load.
    EXPECT_EQ(Stored(0), "");
    EXPECT_EQ(Stored(1), JsonSerialization::Serialize(*Slot(1)->GetItem()));
    Step();
    EXPECT_EQ(box->writes, 2) << "once more, by the line above, and no more when nothing changes";
}

TEST_F(BoardSerializationTest, ASlotThatCannotBeWrittenIsStoredEmptySoThatASwapDoublesNothing) {
    AddLoadedBoard();
    const auto broken = PlaceProbedBox(0);
    Place("Tea1", 1);
    Place("Box1", 2);
    Step();
    // The probe breaks only after a first good save, so the store still holds the tea under slot 1
    // when the swap brings the box there.
    broken->broken = true;
    BoxOn(2)->spawnCount = 1;
    SwapEvent::Get(Slot(0), Slot(1)).SendGlobal(Channel::kBoard);
    // The swap does not touch slot 2, so it has to be marked by hand for its lowered count to be
    // written.
    Slot(2)->ForceSerialize(false);
    Step();
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Exception, "Slot 1 could not be saved, and is stored empty"), 1);
    // Had the old text stayed, the tea would be stored under slot 0 and slot 1 at once.
    EXPECT_EQ(Stored(1), "");
    EXPECT_EQ(LeftInStore(2), 1) << "the rest of the board is saved as ever";

    // The tea that stood where the box is now comes back once, not twice.
    Relaunch();
    AddLoadedBoard();
    EXPECT_EQ(Picture(), "Tea 1 . Box 1|. . .|. . .|");
}

TEST_F(BoardSerializationTest, WithoutAutoSaveChangesAreAnnouncedButNotStored) {
    AddLoadedBoard(false);
    Place("Tea1", 0);
    Step();
    EXPECT_EQ(m_Modified, 1);
    // The fallback text shows that nothing was written at all, not even an empty record.
    EXPECT_EQ(Stored(0), "(none)");
}

TEST_F(BoardSerializationTest, TheBoardComesBackAfterARestartWithoutBeingWrittenAgain) {
    AddLoadedBoard();
    Place("Tea2", 0);
    PlaceProbedBox(3);
    BoxOn(3)->spawnCount = 1;
    Place("Tea1", 8);
    // The tea leaves slot 8 before the first save, so the picture to be restored is "Tea 2 . .|Box
    // 1 . Tea 1|. . .|".
    MoveEvent::Get(Slot(8), Slot(5)).SendGlobal(Channel::kBoard);
    Step();
    const std::string before = Picture();

    Relaunch();
    m_Modified = 0;
    m_Initialized.clear();
    // AddSavedBoard is used here and not AddLoadedBoard, because the test has to look at the
    // frames before the load.
    AddSavedBoard();
    // Nothing that happens before the load is saved, since the load would not see it.
    Place("Tea3", 1);
    ItemManager::DestroyItem(Slot(1)->GetItem());
    // Plays one frame fewer than kFramesUntilLoaded, so the single Step after the check is the one
    // that loads.
    for (int frame = 1; frame < BoardSerializationManager::kFramesUntilLoaded; ++frame) Step();
    EXPECT_TRUE(m_Initialized.empty());
    Step();
    EXPECT_THAT(m_Initialized, ElementsAre(Channel::kBoard, Channel::kGame));

    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(BoxOn(3)->spawnCount, 1);
    Step(2);
    // Covers the tea placed and destroyed before the load as well as the load itself: none of them
    // is announced as a change.
    EXPECT_EQ(m_Modified, 0);
    // The probe was created by the load and starts at zero, so any write of the restored box would
    // show here.
    EXPECT_EQ(Slot(3)->GetItem()->GetComponent<WriteProbe>()->writes, 0);
    EXPECT_EQ(m_Initialized.size(), 2U);
}

TEST_F(BoardSerializationTest, ANewPlayerGetsTheInitialBoard) {
    WriteContent("data/Saves/InitialBoard.yaml", R"(
InitialSave:
  board:
    legend: {t1: Items/Tea/Tea1, t3: Items/Tea/Tea3}
    rows:
      - t1 . .
      - .  . t3
      - .  . .)");
    // The content is written before the restart, and no slot has been stored yet, so the board is
    // filled from the rows. The second row's last entry is slot 5.
    Relaunch();
    AddLoadedBoard();
    EXPECT_EQ(Picture(), "Tea 1 . .|. . Tea 3|. . .|");
}

TEST_F(BoardSerializationTest, ADamagedSlotStaysEmptyAndTheRestLoads) {
    AddSavedBoard();
    // The records are planted after the board is added but before its loading frame, so the load
    // meets them as they are.
    SerializationContext& save = SerializationContext::Default();
    save.SetString("board_slot_0",
                   JsonSerialization::Serialize(*ItemManager::InstantiateFromTemplate(Template("Tea2"))));
    save.SetString("board_slot_1", "{\"m_TemplateId\": 101,");
    save.SetString("board_slot_2", R"({"m_TemplateId": 999, "m_InstanceComponents": []})");
    // A stored null counts as an empty slot and raises no error, which is why the log below holds
    // two errors for the three slots without an item.
    save.SetString("board_slot_3", "null");
    Step(BoardSerializationManager::kFramesUntilLoaded + 1);

    EXPECT_EQ(Picture(), "Tea 2 . .|. . .|. . .|");
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Error, "Error deserializing slot: "), 2);
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Error, "Slot json of 'board_slot_1': {\"m_TemplateId\": 101,"), 1);
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Error, "Slot json of 'board_slot_2': {\"m_TemplateId\": 999"), 1);
    // The unreadable text stays in the store: a failed load does not overwrite it.
    EXPECT_EQ(Stored(1), "{\"m_TemplateId\": 101,");
}

}  // namespace
}  // namespace BoardManagement
