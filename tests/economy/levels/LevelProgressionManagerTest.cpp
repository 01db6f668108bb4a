/*
 * Drives the level progression manager with gains of experience and checks what comes out: the
 * level variable, the rewards, the popups, the log lines and the saved level table. A test brings
 * the scene up, calls Record when it wants to hear events, and then sends experience or sets the
 * variables directly. The manager answers inside that call, so expectations can follow at once.
 * One fixture collects the events, and a second builds on it with a longer table, to reach the
 * levels whose attribution tokens are tracked.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/core/Board.h"
#include "economy/levels/LevelProgressionTest.h"
#include "engine/content/Resources.h"
#include "engine/services/Outages.h"
#include "engine/services/Reporting.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/instance/ItemManager.h"
#include "shell/BuildSettings.h"
#include "shell/popup/LevelPopup.h"

namespace LevelProgression {
namespace {

using BoardManagement::EarnItemRewardEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using Popup = Shop::ShowPopupEvent<UI::LevelPopup>;

/// What the manager sends out: the rewards by template name, the level-ups, and the level popups with their picture
/// counts, the info popup's marked "info".
class LevelProgressionManagerTest : public LevelProgressionTest {
protected:
    void Record() {
        m_Rewards.clear();
        m_RewardNames.clear();
        m_LevelUps.clear();
        m_Popups.clear();
        Listen<EarnItemRewardEvent>([this](EarnItemRewardEvent& evt) {
            m_Rewards.push_back(evt.itemInstance);
            m_RewardNames.push_back(evt.itemInstance->Template()->Name());
        });
        Listen<LevelUpEvent>([this](LevelUpEvent& evt) { m_LevelUps.emplace_back(evt.oldLevel, evt.newLevel); });
        Listen<Popup>([this](Popup& evt) {
            const auto& content = evt.ContentAs<UI::LevelPopup::Content>();
            const size_t pictures = content.RewardImages ? content.RewardImages->size() : 0;
            m_Popups.push_back((content.IsInfo ? "info " : "up ") + std::to_string(pictures));
        });
    }

    std::vector<std::shared_ptr<BoardManagement::ItemInstance>> m_Rewards;
    std::vector<std::string> m_RewardNames;
    std::vector<std::pair<int, int>> m_LevelUps;
    std::vector<std::string> m_Popups;
};

TEST_F(LevelProgressionManagerTest, OneGainAcrossThreeLevelsPaysEachOnceAndTheNextLevelStillComes) {
    Launch();
    Record();
    // The table asks 10, 20 and 30 points to leave levels 1, 2 and 3, and 40 to leave level 4, so
    // 35 points end on level 4.
    Gain(35);
    EXPECT_EQ(LevelVariable().Value(), 4);
    EXPECT_EQ(Experience().Value(), 35);
    EXPECT_THAT(m_LevelUps, ElementsAre(std::pair(1, 2), std::pair(2, 3), std::pair(3, 4)));
    EXPECT_THAT(m_RewardNames, ElementsAre("Tea1", "Tea2", "Tea3"));
    // Each level-up sends two popups: the pictures of what the level just left pays, then those of
    // what the next one will pay. Level 3 pays nothing, hence "info 0" on reaching it and "up 0"
    // on leaving it.
    EXPECT_THAT(m_Popups, ElementsAre("up 2", "info 1", "up 1", "info 0", "up 0", "info 1"));
    // The inbox keeps what it is given, so the table must keep records of its own.
    for (const auto& reward : m_Rewards) {
        for (const LevelData& row : Manager().Levels()) {
            for (const auto& record : row.itemRewards) EXPECT_NE(reward, record);
        }
    }

    m_RewardNames.clear();
    Gain(4);
    EXPECT_EQ(LevelVariable().Value(), 4);
    Gain(1);
    EXPECT_EQ(LevelVariable().Value(), 5);
    EXPECT_THAT(m_RewardNames, ElementsAre("Tea1"));
}

TEST_F(LevelProgressionManagerTest, RisesAtMostFourLevelsAChangeAndStopsAtTheTopOfTheTable) {
    Launch();
    Record();
    // 60 points would be enough for level 7, but one change lifts the level by four at most, from
    // 1 to 5. The next change, of a single point, makes up the two levels that were left.
    Gain(6 * kStep);
    EXPECT_EQ(LevelVariable().Value(), 5);
    Gain(1);
    EXPECT_EQ(LevelVariable().Value(), 7);
    EXPECT_EQ(m_LevelUps.size(), 6);

    constexpr int kPlenty = 1000;
    // From level 7 each gain adds four levels, to 11 and then 15, until the table ends: its 16
    // rows lead up to level 17, where further experience is still added but lifts nothing.
    for (const int level : {11, 15, kTopLevel, kTopLevel}) {
        Gain(kPlenty);
        EXPECT_EQ(LevelVariable().Value(), level);
    }
    EXPECT_EQ(Experience().Value(), 6 * kStep + 1 + 4 * kPlenty);
    // Nothing comes after the top, so the info popup goes on showing what the last level-up gave.
    EXPECT_EQ(m_Popups.back(), "info 1");

    // A level without a row of its own gives -1: level 0 lies before the first row, and the top
    // level, 17, after the last.
    for (const auto& [level, requirement] :
         {std::pair(0, -1), std::pair(1, kStep), std::pair(kRows, kRows * kStep), std::pair(kTopLevel, -1)}) {
        EXPECT_EQ(Manager().GetXpReqOfLevel(level), requirement) << level;
    }
}

TEST_F(LevelProgressionManagerTest, AnyChangeOfExperienceRaisesTheLevelAndSavesItWithTheRewards) {
    Launch();
    Record();
    Experience().SetValue(2 * kStep);
    EXPECT_EQ(LevelVariable().Value(), 3);
    Step();
    Relaunch();
    Launch();
    Record();
    EXPECT_EQ(LevelVariable().Value(), 3);
    EXPECT_EQ(Experience().Value(), 2 * kStep);
    // A gain of nothing leaves the total at 20 on level 3, which needs 30. The rewards of the
    // levels passed before the relaunch must not come a second time.
    Gain(0);
    EXPECT_THAT(m_RewardNames, IsEmpty());
}

TEST_F(LevelProgressionManagerTest, ReportsTheFirstLevelOnceAndTheCrashServiceOnlySomeLevels) {
    Launch("- {name: Crashes, components: [EmberfallWrapper]}");
    Step();
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: level_started level=1"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Crash service: level_up level=1"), 1);

    std::vector<int> reported;
    for (int level = 2; level <= kTopLevel; ++level) {
        Gain(kStep);
        if (m_Log.Take(LogLevel::Message, fmt::format("Crash service: level_up level={}", level)) == 1) {
            reported.push_back(level);
        }
        EXPECT_EQ(m_Log.Take(LogLevel::Message, fmt::format("Analytics: level_completed level={}", level - 1)), 1);
        EXPECT_EQ(m_Log.Take(LogLevel::Message, fmt::format("Analytics: level_started level={}", level)), 1);
    }
    EXPECT_THAT(reported, ElementsAre(2, 3, 4, 5, 10, 15));

    Relaunch();
    // Puts the player back on level 1, for on level 17 a missing report of the first level would
    // prove nothing.
    LevelVariable().SetValue(1);
    Launch("- {name: Crashes, components: [EmberfallWrapper]}");
    Step();
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: level_started level=1"), 0);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Crash service: level_up level=1"), 0);
}

TEST_F(LevelProgressionManagerTest, ReportsAtLevelEightWhetherAUtilityBoxOfLevelFourStandsFree) {
    Launch();
    const auto slot = BoardManagement::Board::Slots().at(0);
    for (const auto& [onBoard, line] : {std::pair("", "Analytics: utility_box_4_exist_False level=8"),
                                        std::pair("Items/Box/Box3", "Analytics: utility_box_4_exist_False level=8"),
                                        std::pair("Items/Box/Box4", "Analytics: utility_box_4_exist_True level=8")}) {
        if (slot->HasItem()) BoardManagement::ItemManager::DestroyItem(slot->GetItem());
        if (*onBoard != 0)
            BoardManagement::ItemManager::CreateItem(slot, Resources::Load<BoardManagement::ItemTemplate>(onBoard));
        // The level is set before the experience. With level 1 still standing, 69 points would
        // lift it at once; on level 7 they are one short of 70, and the gain below makes level 8
        // in a single step.
        LevelVariable().SetValue(7);
        Experience().SetValue(7 * kStep - 1);
        Gain(1);
        EXPECT_EQ(m_Log.Take(LogLevel::Message, line), 1) << onBoard;
    }
}

TEST_F(LevelProgressionManagerTest, ALevelUpBeforeTheBoardHasLoadedStillCompletes) {
    Variable::EnsureInitialized();
    // The scene has the database and the item manager but no board, so the report on the board at
    // level 8 throws. The node text begins with a line break of its own, which is why none is
    // added between the two pieces.
    AddScene(R"(
- name: Database
  components: [RuntimeDatabase: {folders: [Items], m_NullSprite: icons/unknown}]
- {name: Items, components: [ItemManager]})" +
             std::string(kLevelProgressionNodes));
    Step();
    Record();
    LevelVariable().SetValue(7);
    Experience().SetValue(7 * kStep - 1);
    // 69 and 20 make 89, past the 70 and 80 that levels 7 and 8 ask but short of level 9's 90.
    Gain(2 * kStep);
    EXPECT_EQ(LevelVariable().Value(), 9);
    EXPECT_THAT(m_LevelUps, ElementsAre(std::pair(7, 8), std::pair(8, 9)));
    EXPECT_THAT(m_Popups, ElementsAre("up 1", "info 1", "up 1", "info 1"));
    // One exception for two level-ups: it comes with level 8, and it keeps back neither that
    // level's popups nor the next level.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Exception in board level report"), 1);
}

TEST_F(LevelProgressionManagerTest, ReportsTheSpentEnergyOfTheLevelJustLeft) {
    Launch();
    SerializationContext::Default().SetInt("spent_energy_since_last_level", 42);
    Gain(kStep);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: spent_level_energy level=1 spent_energy=42"), 1);
}

TEST_F(LevelProgressionManagerTest, StoresItsTableAndReadsItBackOnlyWhenAskedTo) {
    const auto save = []() -> SerializationContext& { return SerializationContext::Default(); };
    const auto storedRows = [&save] {
        return JsonSerialization::Deserialize<std::vector<LevelData>>(
            save().GetString(LevelProgressionManager::kLevelDataKey));
    };
    const struct {
        const char* stored;
        bool useCachedData;
        int32_t firstRequirement;
        int exceptions;
    } cases[] = {
        {R"([{"experienceRequirement": 3, "itemRewards": []}])", true, 3, 0},
        {R"([{"experienceRequirement": 3, "itemRewards": []}])", false, kStep, 0},
        {"not json", true, kStep, 1},
        {"[]", true, kStep, 1},
    };
    for (const auto& each : cases) {
        Relaunch();
        save().SetString(LevelProgressionManager::kLevelDataKey, each.stored);
        save().Push();
        Launch({}, each.useCachedData);
        EXPECT_EQ(Manager().GetXpReqOfLevel(1), each.firstRequirement) << each.stored;
        EXPECT_EQ(m_Log.Take(LogLevel::Exception, "The stored level table"), each.exceptions) << each.stored;
        // A stored table that could be read stays as it is, with its single row, even when the
        // manager was told not to use it. One that failed, an empty list included, is replaced by
        // the 16 rows of the content.
        EXPECT_EQ(storedRows().size(), each.exceptions > 0 ? kRows : 1) << each.stored;
    }

    Relaunch();
    save().Clear();
    Launch();
    const auto rows = storedRows();
    ASSERT_EQ(rows.size(), kRows);
    EXPECT_EQ(rows[0].experienceRequirement, kStep);
    ASSERT_EQ(rows[0].itemRewards.size(), 2);
    EXPECT_EQ(rows[0].itemRewards[1]->Template()->Name(), "Tea2");
}

/// A level reached, and the token tracked on it.
using Tracked = std::pair<int, std::string>;

/// Hears each attribution event with the level that the player stands on then.
class RecordedAttribution final : public Engine::AttributionService {
public:
    explicit RecordedAttribution(std::vector<Tracked>& tracked) : m_Tracked(tracked) {}
    void TrackEvent(std::string_view token) override { m_Tracked.emplace_back(Level::Current(), token); }

private:
    std::vector<Tracked>& m_Tracked;
};

/// A table of 60 rows that rises one level with each point of experience, and a token for each tracked level.
class AttributionLevelTest : public LevelProgressionManagerTest {
protected:
    static constexpr int kLongRows = 60;

    AttributionLevelTest() {
        std::string table = "LevelDataCollection:\n  levels:\n";
        for (int level = 1; level <= kLongRows; ++level) {
            table += fmt::format("    - {{experienceRequirement: {}, itemRewards: [Items/Tea/Tea1]}}\n", level);
        }
        // Overwrites the table that the base class's constructor has just written under the same
        // path; base constructors run first, so this one stands.
        WriteContent("data/Levels/Table.yaml", table);
    }

    // The place in the list decides the level: the first token belongs to level 10, the third to
    // level 30.
    static void UseTokens() {
        ::Core::BuildSettings::Set({.attributionTokens = {"lvl10a", "lvl20b", "lvl30c", "lvl40d", "lvl50e"}});
    }
};

TEST_F(AttributionLevelTest, ReachingLevelsTenToFiftyInTensTracksTheirTokensAndNoOtherLevelDoes) {
    std::vector<Tracked> tracked;
    for (const bool hasTokens : {true, false}) {
        Relaunch();
        SerializationContext::Default().Clear();
        Launch();
        if (hasTokens) UseTokens();
        Engine::Runtime::Provide<Engine::AttributionService>(std::make_unique<RecordedAttribution>(tracked));
        for (int level = 2; level <= kLongRows + 1; ++level) Gain(1);
        // Reaching 61 shows that the levels were really passed; without that, an empty list in the
        // second pass would mean nothing.
        ASSERT_EQ(LevelVariable().Value(), kLongRows + 1);
        if (!hasTokens) {
            EXPECT_THAT(tracked, IsEmpty()) << "a build without tokens tracks nothing";
            continue;
        }
        EXPECT_THAT(tracked, ElementsAre(Tracked(10, "lvl10a"), Tracked(20, "lvl20b"), Tracked(30, "lvl30c"),
                                         Tracked(40, "lvl40d"), Tracked(50, "lvl50e")));
        tracked.clear();
    }
}

TEST_F(AttributionLevelTest, AThrowingAttributionServiceIsLoggedAndTheLevelUpGoesOn) {
    Launch();
    UseTokens();
    Engine::Outages::Begin(Engine::OutsideService::Attribution);
    LevelVariable().SetValue(9);
    // In this table level 9 asks 9 points, so 8 points are one short and the gain leads to level
    // 10, the first with a token.
    Experience().SetValue(8);
    Record();
    Gain(1);
    EXPECT_EQ(LevelVariable().Value(), 10);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Exception in tracelyn level event"), 1);
    EXPECT_THAT(m_RewardNames, ElementsAre("Tea1"));
    EXPECT_THAT(m_LevelUps, ElementsAre(std::pair(9, 10)));
    EXPECT_THAT(m_Popups, ElementsAre("up 1", "info 1"));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: level_started level=10"), 1);
}

TEST_F(LevelProgressionManagerTest, RefusesATableWhoseRequirementsDoNotRise) {
    WriteContent("data/Levels/Flat.yaml", R"(
LevelDataCollection:
  levels:
    - {experienceRequirement: 10}
    - {experienceRequirement: 10})");
    // The two requirements are equal, and that is enough for a refusal: they must rise strictly
    // from row to row.
    EXPECT_THAT(ContentErrorOf([] { Resources::Load<LevelDataCollection>("Levels/Flat"); }),
                testing::HasSubstr("the experience requirement of level 2 does not rise above 10"));
}

}  // namespace
}  // namespace LevelProgression
