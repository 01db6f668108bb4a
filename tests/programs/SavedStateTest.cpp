/*
 * Checks how SavedState compares two saves. Rows stand for a save as keys and values; Read()
 * writes them through the real SettingsFile and loads them back, and Differences() then names what
 * the later save lost or doubled. Items are counted by template over board and inbox together, so
 * a move is no difference.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/TemporaryFolder.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SettingsFile.h"
#include "playtest/kills/SavedState.h"

namespace Playtest::Kills {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<std::pair<std::string, std::string>>;

const std::string kGold = "Variable_23466263";

std::string Item(int templateId) {
    return "{\"m_TemplateId\":" + std::to_string(templateId) + ",\"m_InstanceComponents\":[]}";
}

/// A save as the game leaves it, an espresso on the board and a latte in the inbox.
Rows Saved() {
    return {{kGold, "40"},
            {"board_slot_0", Item(101)},
            {"board_slot_1", ""},
            {"earned_reward_items", "[" + Item(102) + "]"},
            {"is_block_unlocked_0_1", "1"},
            {"LastKnownUnixTime", "1768478400000"}};
}

SavedState Read(const Rows& rows) {
    const Engine::TemporaryFolder folder;
    std::vector<Engine::SettingsFile::Change> changes;
    for (const auto& [key, value] : rows) changes.push_back({key, value});
    Engine::SettingsFile(folder.Path() / Engine::PrefsStore::kFileName).Write(changes);
    return SavedState::Read(folder.Path());
}

// Replaces a value the rows already have; an unknown key changes nothing, so a new slot has to be
// appended instead.
Rows With(Rows rows, const std::string& key, const std::string& value) {
    for (auto& row : rows) {
        if (row.first == key) row.second = value;
    }
    return rows;
}

TEST(SavedStateTest, AMoveBetweenInboxAndBoardIsNoLoss) {
    const Rows claimed = With(With(Saved(), "earned_reward_items", "[]"), "board_slot_1", Item(102));
    EXPECT_THAT(Read(Saved()).Differences(Read(claimed)), IsEmpty());
    EXPECT_EQ(Read(Saved()).LastSeen(), 1'768'478'400'000);
}

TEST(SavedStateTest, NamesWhatIsLostOrDoubled) {
    // In the first case item 102 is still in the inbox and now on the board too, which makes 2.
    const struct {
        Rows later;
        std::string difference;
    } cases[] = {
        {With(Saved(), "board_slot_1", Item(102)), "there were 1 of item 102, and there are 2"},
        {With(Saved(), "board_slot_0", ""), "there were 1 of item 101, and there are 0"},
        {With(Saved(), kGold, "0"), kGold + " was 40, and is 0"},
        {With(Saved(), "is_block_unlocked_0_1", "0"), "is_block_unlocked_0_1 was 1, and is 0"},
    };
    for (const auto& [later, difference] : cases) {
        // ElementsAre with one element also rules out any further difference.
        EXPECT_THAT(Read(Saved()).Differences(Read(later)), ElementsAre(difference));
    }
}

TEST(SavedStateTest, ASlotNeverWrittenKeepsTheFirstSavesItem) {
    // An empty record counts as written: board_slot_1 is "" in Saved(), so filling it was reported
    // above, while board_slot_7 has no row at all there and its item 301 is passed over.
    Rows later = Saved();
    later.emplace_back("board_slot_7", Item(301));
    EXPECT_THAT(Read(Saved()).Differences(Read(later)), IsEmpty());
}

TEST(SavedStateTest, ADamagedFileIsAFault) {
    const Engine::TemporaryFolder folder;
    folder.Write(Engine::PrefsStore::kFileName, "cut short");
    EXPECT_THROW(SavedState::Read(folder.Path()), std::runtime_error);
}

}  // namespace
}  // namespace Playtest::Kills
