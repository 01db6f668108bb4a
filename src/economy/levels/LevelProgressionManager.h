#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "economy/levels/LevelData.h"
#include "events/records/EconomyEvents.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "framework/steps/Conditional.h"
#include "framework/variables/VariableKinds.h"

namespace LevelProgression::inline Core {

/// Turns experience into player levels: every gain is added to "Experience", and whenever experience reaches the
/// requirement of the current level's row the player rises, is paid the row's items through the board's inbox, and
/// sees the level-up popup. It also keeps the level-info popup showing what the next level brings.
///
/// Experience is cumulative: a level-up takes nothing from it. The table in use is fixed when the manager is created,
/// and the manager is kept for the whole run.
class LevelProgressionManager final : public SingletonBehaviourOf<LevelProgressionManager> {
public:
    static constexpr std::string_view kLevelDataKey = "all_level_data";
    static constexpr std::string_view kSentLevelStartKey = "sent_lvl_start";
    /// One change of experience raises at most this many levels; the next change goes on from there.
    static constexpr int kMostLevelUpsPerChange = 4;

    static void Describe(TypeInfo<LevelProgressionManager>& type);

    /// The levels whose reaching is tracked as an attribution event, with the event's token. The tokens are build
    /// settings, and a level whose token is empty is left out.
    static std::map<int, std::string> AttributionTokensByLevel();

    /// The cumulative experience at which the player leaves `level`, or -1 when the table has no row for it.
    int32_t GetXpReqOfLevel(int level) const;
    /// The rows of the table in use.
    const std::vector<LevelData>& Levels() const { return m_Levels; }
    /// The table of a player's very first launch, and that of every later one.
    Ref<LevelDataCollection> NewLevelDataCollection() const { return m_NewLevelDataCollection; }
    Ref<LevelDataCollection> OldLevelDataCollection() const { return m_OldLevelDataCollection; }

    void CheckLevelUp();
    void DoLevelUp();
    /// Tells the level-info popup what the next level-up brings; at the top of the table, where none comes, what the
    /// last one brought.
    void SetLevelInfoPopup() const;

    void OnValidate() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGainExperience(GainExperienceEvent& evt);
    void OnExperienceModified(int32_t /*experience*/) { CheckLevelUp(); }
    /// Reads the stored table when asked to, and stores the table in use when none is stored or it is unreadable.
    void LoadLevelData();
    void StoreLevelData() const;
    void ReportFirstLevelStart();

    Ref<IntVariable> m_Experience;
    Ref<IntVariable> m_Level;
    Ref<LevelDataCollection> m_OldLevelDataCollection;
    Ref<LevelDataCollection> m_NewLevelDataCollection;
    bool m_UseCachedData = false;

    /// A copy, so that a stored table read over it leaves the asset as authored.
    std::vector<LevelData> m_Levels;
    /// Waits for the crash service to come up, at the first start only.
    Conditional m_PendingLevelStart;
};

}  // namespace LevelProgression::inline Core
