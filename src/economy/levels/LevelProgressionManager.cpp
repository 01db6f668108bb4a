/*
 * Turns gained experience into level-ups and hands out what each one brings. OnCreate settles the
 * level table in m_Levels, from an asset or from the store, before it listens to the experience
 * variable. A gain raises that variable, and CheckLevelUp then calls DoLevelUp once for each
 * requirement reached and saves at the end. DoLevelUp raises the level first and then sends the
 * rewards, the reports and the popups, catching failures in several of these steps so that the
 * rest still run. Throughout, the row at index L - 1 belongs to level L.
 */
#include "economy/levels/LevelProgressionManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/core/Board.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/Reporting.h"
#include "events/records/AdEvents.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "items/components/Roles.h"
#include "shell/BuildSettings.h"
#include "shell/analytics/Analytics.h"
#include "shell/analytics/EmberfallWrapper.h"
#include "shell/popup/LevelPopup.h"
#include "shell/startup/GameManager.h"

namespace LevelProgression::inline Core {
namespace {

using BoardManagement::EarnItemRewardEvent;
using BoardManagement::IItemIcon;
using BoardManagement::ItemInstance;
using Kestrune::Analytics;
using OrrinTemplateProjects::EmberfallWrapper;
using PopupContent = ::UI::LevelPopup::Content;
using ShowLevelPopupEvent = Shop::ShowPopupEvent<::UI::LevelPopup>;

constexpr std::string_view kSpentEnergyKey = "spent_energy_since_last_level";
constexpr std::string_view kShowInterstitialKey = "show_interstitial_levelup";
constexpr int kFirstLevel = 1;
/// After the start, so that the level-info popup has begun to listen.
constexpr float kLevelInfoDelay = 2.5F;
/// The crash service's level-1 event is given up when the service takes longer to come up.
constexpr float kLevelStartPatience = 5;
/// Every level below this one is reported to the crash service, and above it every level that is a multiple of it.
constexpr int kCrashReportStep = 5;

/// Whether a board item that the player can see is of this chain and level.
struct BoardItemReport {
    // The player level whose reaching triggers the report, as opposed to itemLevel, which is the
    // level of the item looked for.
    int level;
    int chainId;
    int itemLevel;
    // {0} takes the item level and {1} takes True or False: reaching level 8 with a visible level
    // 4 item of chain 27 on the board gives "utility_box_4_exist_True".
    const char* eventName;
};
constexpr BoardItemReport kBoardItemReports[] = {
    {.level = 8, .chainId = 27, .itemLevel = 4, .eventName = "utility_box_{0}_exist_{1}"},
    {.level = 13, .chainId = 20, .itemLevel = 6, .eventName = "oven_box_{0}_exist_{1}"},
};

// The item must have a template, which both callers check first. Null means that there is no
// picture to show; DoLevelUp gives the reward all the same.
Ref<Sprite> IconOf(const ItemInstance& item) {
    const auto icon = item.Template()->GetComponent<IItemIcon>();
    return icon ? icon->GetIcon() : nullptr;
}

// Empty slots, locked or hidden items and items without a template or chain do not count. The item
// level must match exactly, so a level 5 item is no hit for level 4.
bool IsOnBoard(int chainId, int itemLevel) {
    return std::ranges::any_of(BoardManagement::Board::Slots(), [&](const Ref<BoardManagement::BoardSlot>& slot) {
        const auto item = slot ? slot->GetItem() : nullptr;
        if (!item || item->IsLockedOrHidden() || !item->Template()) return false;
        const auto chain = item->Template()->Chain();
        return chain && chain->id == chainId && item->Level() == itemLevel;
    });
}

void LogCrashServiceLevel(int level) {
    EmberfallWrapper::LogEvent(CrashService::kLevelUpEvent, CrashService::kLevelParameter, int64_t{level});
}

}  // namespace

void LevelProgressionManager::Describe(TypeInfo<LevelProgressionManager>& type) {
    type.Field("m_Experience", &LevelProgressionManager::m_Experience);
    type.Field("m_Level", &LevelProgressionManager::m_Level);
    type.Field("m_OldLevelDataCollection", &LevelProgressionManager::m_OldLevelDataCollection);
    type.Field("m_NewLevelDataCollection", &LevelProgressionManager::m_NewLevelDataCollection);
    type.Field("m_UseCachedData", &LevelProgressionManager::m_UseCachedData);
    type.Operation("CheckLevelUp", &LevelProgressionManager::CheckLevelUp);
}

std::map<int, std::string> LevelProgressionManager::AttributionTokensByLevel() {
    const ::Core::BuildSettings& settings = ::Core::BuildSettings::Get();
    std::map<int, std::string> tokens;
    // Token i belongs to entry i of kAttributionLevels, so both lists must keep the same order,
    // and the levels must be at least as many as the tokens. Should a level occur twice, emplace
    // keeps the first token.
    for (size_t i = 0; i < settings.attributionTokens.size(); ++i) {
        if (settings.attributionTokens[i].empty()) continue;
        tokens.emplace(::Core::BuildSettings::kAttributionLevels[i], settings.attributionTokens[i]);
    }
    return tokens;
}

void LevelProgressionManager::OnValidate() {
    RequireFields({{"m_Experience", m_Experience},
                   {"m_Level", m_Level},
                   {"m_OldLevelDataCollection", m_OldLevelDataCollection},
                   {"m_NewLevelDataCollection", m_NewLevelDataCollection}});
}

// Gives -1 outside the table, which ExperienceBar takes as the top. With 3 rows, level 3 answers
// from the last row and level 4 gets -1. Level 0 must be caught before the index is formed, since
// level - 1 would wrap around. A requirement of 5000000000 comes back as 2147483647.
int32_t LevelProgressionManager::GetXpReqOfLevel(int level) const {
    if (level < 1 || static_cast<size_t>(level) > m_Levels.size()) return -1;
    using Limits = std::numeric_limits<int32_t>;
    // Experience is a 32-bit count, which a larger requirement would never be reached by anyway.
    return static_cast<int32_t>(
        std::clamp<int64_t>(m_Levels[static_cast<size_t>(level) - 1].experienceRequirement, 0, Limits::max()));
}

void LevelProgressionManager::OnCreate() {
    if (!SetupInstance(true)) return;
    // Without a GameManager the player counts as not new and gets the old table.
    const bool isNewUser = ::Core::GameManager::HasInstance() && ::Core::GameManager::Instance()->IsNewUser();
    m_Levels = (isNewUser ? m_NewLevelDataCollection : m_OldLevelDataCollection)->levels;
    LoadLevelData();
    ReportFirstLevelStart();
    // Added once the table is settled, because a change of experience leads to reads of m_Levels.
    m_Experience->OnModified().AddListener(Bind<&LevelProgressionManager::OnExperienceModified>(this));
    Conditional::Wait(kLevelInfoDelay).Do(Bind<&LevelProgressionManager::SetLevelInfoPopup>(this));
}

void LevelProgressionManager::OnEnable() {
    // A second object that listened as well would add each gain twice.
    if (HasInstance() && Instance() == this) GEM::AddListener(Bind<&LevelProgressionManager::OnGainExperience>(this));
}

void LevelProgressionManager::OnDisable() {
    GEM::RemoveListener(Bind<&LevelProgressionManager::OnGainExperience>(this));
}

// With nothing stored, the table chosen in OnCreate is saved and used. With a stored one,
// m_UseCachedData decides: when it is off the chosen table is used and the stored one is left
// alone, and when it is on the stored one takes over, even if the asset has changed since.
void LevelProgressionManager::LoadLevelData() {
    SerializationContext& save = SerializationContext::Default();
    if (!save.Contains(kLevelDataKey)) return StoreLevelData();
    if (!m_UseCachedData) return;
    try {
        auto stored = JsonSerialization::Deserialize<std::vector<LevelData>>(save.GetString(kLevelDataKey, "[]"));
        // A table without rows would hold every player at the first level for good.
        if (stored.empty()) throw JsonError("The stored level table has no rows");
        m_Levels = std::move(stored);
    } catch (const std::exception& error) {
        Log::Exception("The stored level table could not be read", error);
        // m_Levels is assigned last in the block above, so after a failed read it still holds the
        // table from the asset, which now replaces the unreadable text.
        StoreLevelData();
    }
}

void LevelProgressionManager::StoreLevelData() const {
    SerializationContext& save = SerializationContext::Default();
    save.SetString(kLevelDataKey, JsonSerialization::Serialize(m_Levels));
    save.Push();
}

void LevelProgressionManager::ReportFirstLevelStart() {
    SerializationContext& save = SerializationContext::Default();
    if (save.GetBool(kSentLevelStartKey, false)) return;
    // Set before the level is looked at, so a player who is already past the first level is marked
    // as well, and a later launch does not report again.
    save.SetBool(kSentLevelStartKey, true);
    save.Push();
    if (m_Level->Value() != kFirstLevel) return;

    Analytics::LevelStarted(kFirstLevel);
    if (EmberfallWrapper::Available()) return LogCrashServiceLevel(kFirstLevel);
    // The analytics event has gone out by now, and only the crash service is waited for. The
    // handle is kept so that the wait below can cancel it.
    m_PendingLevelStart =
        Conditional::If({this, [] { return EmberfallWrapper::Available(); }}).Do({this, [] {
                                                                                      LogCrashServiceLevel(kFirstLevel);
                                                                                  }});
    Conditional::Wait(kLevelStartPatience).Do({this, [this] { m_PendingLevelStart.Cancel(); }});
}

void LevelProgressionManager::OnGainExperience(GainExperienceEvent& evt) {
    // The level-ups happen within, through the variable's change event.
    m_Experience->SetValue(m_Experience->Value() + evt.amount);
    // Saves a gain that passes no level too, for which CheckLevelUp does not save.
    Variable::SavePrefsStore();
}

void LevelProgressionManager::CheckLevelUp() {
    bool hasRisen = false;
    // Requirements are cumulative, so nothing is subtracted between rounds. With rows of 30 and
    // 70, an experience of 75 at level 1 rises to 2 and then to 3, where the table ends. What goes
    // beyond the limit of rounds waits for the next check.
    for (int round = 0; round < kMostLevelUpsPerChange; ++round) {
        const int level = m_Level->Value();
        if (level < 1 || static_cast<size_t>(level) > m_Levels.size()) break;
        // Reaching the requirement exactly is enough: 30 of 30 leaves the level. The comparison is
        // made in 64 bits, the width of the requirement.
        if (int64_t{m_Experience->Value()} < m_Levels[static_cast<size_t>(level) - 1].experienceRequirement) break;
        DoLevelUp();
        hasRisen = true;
    }
    // The rewards are already stored in the inbox, so the level that paid them must be stored with them, whoever
    // changed the experience; or the next launch would pay them again.
    if (hasRisen) Variable::SavePrefsStore();
}

void LevelProgressionManager::DoLevelUp() {
    const int oldLevel = m_Level->Value();
    if (oldLevel < 1 || static_cast<size_t>(oldLevel) > m_Levels.size()) return;
    const int newLevel = oldLevel + 1;
    // The rewards belong to the level being left, so a rise from 3 to 4 pays row 2.
    const LevelData& row = m_Levels[static_cast<size_t>(oldLevel) - 1];
    // Raised before the rewards go out, so that a check set off by one of them starts from the new
    // level and does not pay this row again.
    m_Level->SetValue(newLevel);

    ::UI::LevelPopup::Sprites pictures;
    // A throw ends the loop, but the level stays raised, and the steps below go on with the
    // pictures gathered so far.
    try {
        for (const std::shared_ptr<ItemInstance>& reward : row.itemRewards) {
            if (!reward || !reward->Template()) continue;
            if (const Ref<Sprite> icon = IconOf(*reward)) pictures.push_back(icon);
            // A copy: the inbox keeps what it is given, and the table's record is still to be shown by the info popup.
            EarnItemRewardEvent::Get(JsonSerialization::Instantiate(*reward)).SendGlobal();
        }
    } catch (const std::exception& error) {
        Log::Exception("Exception while giving level reward", error);
    }

    const auto tokens = AttributionTokensByLevel();
    if (const auto token = tokens.find(newLevel); token != tokens.end()) {
        try {
            Engine::AttributionService::Get().TrackEvent(token->second);
        } catch (const std::exception& error) {
            Log::Exception("Exception in tracelyn level event", error);
        }
    }

    // Of the levels reached, 2, 3, 4, 5, 10 and 15 are reported, while 7 is not. Unlike the first
    // level's event, this one is not waited for: without the service it is left out.
    if (EmberfallWrapper::Available() && (newLevel < kCrashReportStep || newLevel % kCrashReportStep == 0)) {
        try {
            LogCrashServiceLevel(newLevel);
        } catch (const std::exception& error) {
            Log::Exception("Exception in emberfall level event", error);
        }
    }
    // The default of 0 means that no ad is requested unless the remote value is positive.
    if (RemoteConfig::Get().GetInt(kShowInterstitialKey, 0) > 0)
        Advertisement::RequestInterstitialAdEvent::Get(true).SendGlobal();

    for (const BoardItemReport& report : kBoardItemReports) {
        if (report.level != newLevel) continue;
        // Without a board, as before it has loaded, there is nothing to report, and the level-up must go on.
        try {
            // The name is formatted from a string in the table, which fmt can check only at run
            // time, so a bad pattern throws here and is caught below.
            const bool exists = IsOnBoard(report.chainId, report.itemLevel);
            Analytics::Event(fmt::format(fmt::runtime(report.eventName), report.itemLevel, exists ? "True" : "False"),
                             newLevel);
        } catch (const std::exception& error) {
            Log::Exception("Exception in board level report", error);
        }
    }
    // The energy was spent in the level just left, hence oldLevel in the event. The counter is
    // read before LevelUpEvent goes out, so a listener that clears it then cannot change the
    // figure.
    Analytics::SetParam("spent_energy", SerializationContext::Default().GetInt(kSpentEnergyKey, 0));
    Analytics::Event("spent_level_energy", oldLevel);
    Analytics::LevelCompleted(oldLevel);
    Analytics::LevelStarted(newLevel);

    // m_Level must hold the new level by now, because ExperienceBar reads its range again on this
    // event and refills from empty.
    LevelUpEvent::Get(oldLevel, newLevel).SendGlobal();
    ShowLevelPopupEvent::Get(PopupContent(std::move(pictures), false)).SendGlobal();
    // The info popup shows what the current level will bring, so it has to be set again after each
    // rise.
    SetLevelInfoPopup();
}

void LevelProgressionManager::SetLevelInfoPopup() const {
    ::UI::LevelPopup::Sprites pictures;
    const int level = m_Level->Value();
    // At the top of the table, and past it, the popup goes on showing what the last row gave.
    if (level >= 1 && !m_Levels.empty()) {
        // With 3 rows, level 2 shows row 1, and level 4 is held at row 2. The test for an empty
        // table above is needed because size() - 1 would wrap around. For an empty table, or a
        // level below 1, the popup is still sent, without pictures.
        const size_t row = std::min(static_cast<size_t>(level) - 1, m_Levels.size() - 1);
        for (const std::shared_ptr<ItemInstance>& reward : m_Levels[row].itemRewards) {
            if (!reward || !reward->Template()) continue;
            if (const Ref<Sprite> icon = IconOf(*reward)) pictures.push_back(icon);
        }
    }
    ShowLevelPopupEvent::Get(PopupContent(std::move(pictures), true)).SendGlobal();
}

}  // namespace LevelProgression::inline Core
