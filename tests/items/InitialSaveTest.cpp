/*
 * Writes an initial save as YAML, relaunches and looks at the SerializationContext that results.
 * One test compares the slots drawn in the picture with the records of items placed by hand and
 * loads the marked ones back. The other feeds in one broken save after another and checks the line
 * and the words of the error.
 */
#include <string>

#include "events/saving/SerializationContext.h"
#include "items/ItemsTest.h"
#include "items/database/RuntimeDatabase.h"

namespace BoardManagement {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class InitialSaveTest : public ItemsTest {
protected:
    /// Without a database, as when the game starts.
    SerializationContext& LaunchWith(std::string_view save) {
        // Written before the relaunch, so that the launch and the context after it find this text.
        // Errors in the save pass through to the caller, which the fault test relies on.
        WriteContent("data/Saves/InitialBoard.yaml", save);
        Relaunch();
        return SerializationContext::Default();
    }
};

TEST_F(InitialSaveTest, ThePictureBecomesTheSlotsOfASavedBoardRowAfterRow) {
    const SerializationContext& save = LaunchWith(R"(
InitialSave:
  keys: [greeting]
  values: [hello]
  board:
    legend:
      t1: Items/Tea/Tea1
      p1: Items/Pot/Pot1
      pot: {template: Items/Pot/Pot1, m_InstanceComponents: [Source: {spawnCount: 1}]}
    marks: {"!": [Locked], "#": [Hidden, Locked]}
    rows:
      - .    t1  .
      - t1!# p1  pot!)");
    EXPECT_FALSE(AssetManagement::RuntimeDatabase::HasInstance());
    EXPECT_EQ(save.GetString("greeting"), "hello");
    // Slots count on across the rows: with three cells a row, p1 in the second row and second
    // column is 3 + 1 = 4. A "." writes no key, hence none for 0 and 2, and 6 is past the last
    // cell.
    for (const int empty : {0, 2, 6}) EXPECT_FALSE(save.Contains(fmt::format("board_slot_{}", empty)));

    AddScene(StandIns::kDatabase);
    EXPECT_EQ(save.GetString("board_slot_1"), JsonSerialization::Serialize(*Place("Tea1")));
    // Its drop table names templates of files that nothing had loaded.
    EXPECT_EQ(save.GetString("board_slot_4"), JsonSerialization::Serialize(*Place("Pot1")));

    // Turns a saved record into a live item on a fresh slot, so that its components can be listed.
    const auto load = [&](std::string_view key) {
        auto item = JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(save.GetString(key));
        ItemManager::CreateItemJson(StandIns::AddSlot(), item);
        return item;
    };
    // The marks stand ahead of the template's components and do not repeat: "!" gives Locked, "#"
    // adds Hidden, and its second Locked is dropped.
    EXPECT_EQ(ClassesOf(*load("board_slot_3")), "Locked Hidden ChainMember Draggable");
    const auto pot = load("board_slot_5");
    EXPECT_EQ(ClassesOf(*pot), "Locked Source ChainMember Draggable");
    // The count comes from the legend entry, not from the template.
    EXPECT_EQ(pot->GetComponent<StandIns::Source>()->spawnCount, 1);
}

TEST_F(InitialSaveTest, AFaultIsReportedWithItsLine) {
    const struct {
        const char* word;
        const char* mark;
        const char* row;
        int line;
        const char* complaint;
    } cases[] = {
        {"b: Items/Tea/Tea9", "'?': []", "a a", 5, "there is no ItemTemplate"},
        {"b!: Items/Tea/Tea2", "'?': []", "a a", 5, "'b!' cannot stand in a row"},
        {"b: Items/Tea/Tea2", "h: [Hidden]", "a a", 6, "a mark is one of"},
        {"b: Items/Tea/Tea2", "'?': [Bubble]", "a a", 6, "no save holds a Bubble"},
        {"b: Items/Tea/Tea2", "'?': []", "a c", 9, "'c' begins with no word"},
        {"b: Items/Tea/Tea2", "'?': []", "a .?", 9, "'.?' begins with no word"},
        {"b: Items/Tea/Tea2", "'?': []", "a b!", 9, "'b!' has a sign"},
        {"b: Items/Tea/Tea2", "'?': []", "a b .", 9, "this row has 3 cells, the first has 2"},
        {"b: Items/Tea/Tea2", "'?': [Mock]", "a b?", 1, "Mock"},
    };
    for (const auto& each : cases) {
        // The text starts right behind the opening bracket, because a line break there would move
        // all the expected numbers by one. The triple braces print one pair around the mark.
        const std::string save = fmt::format(R"(InitialSave:
  board:
    legend:
      a: Items/Tea/Tea1
      {}
    marks: {{{}}}
    rows:
      - . a
      - {})",
                                             each.word, each.mark, each.row);
        EXPECT_THAT(ContentErrorOf([&] { LaunchWith(save); }),
                    AllOf(HasSubstr(fmt::format("InitialBoard.yaml:{}: ", each.line)), HasSubstr(each.complaint)));
    }
}

}  // namespace
}  // namespace BoardManagement
