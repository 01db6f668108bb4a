#include "playtest/kills/SavedState.h"

#include <array>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "board/core/BoardRewardManager.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/json/JsonValue.h"
#include "engine/storage/PrefsStore.h"
#include "framework/variables/Variable.h"

namespace Playtest::Kills {
namespace {

using Engine::JsonValue;

/// Energy is left out: it regenerates while the game is closed, as the game time, the clock and the items' timers run.
constexpr auto kKeptVariables = std::to_array<std::string_view>({"Gold", "Diamond", "Level", "Experience"});

/// The purchases and the room steps. Their keys are compared exactly.
const std::regex kKeptKeys(
    "shop_item_-?[0-9]+_quantity|.*_current_template_id|inventory_unlocked_slot_count|"
    "current_room_index|.*_room_chain_order|finished_chain_count|room_.*_chain_.*_item_index|"
    "unlocked_room_item_id_.*|is_block_unlocked_.*|all_rooms_completed");
const std::regex kSlotKey("(board|inventory)_slot_[0-9]+");

constexpr std::string_view kLastSeenKey = "LastKnownUnixTime";
constexpr std::string_view kTemplateId = "m_TemplateId";
/// What an empty slot holds.
constexpr int kNoItem = -1;

int TemplateOf(const JsonValue& record) {
    return record.Require(kTemplateId).As<int>();
}

int SlotItem(const std::string& record) {
    return record.empty() ? kNoItem : TemplateOf(JsonValue::Parse(record));
}

}  // namespace

SavedState SavedState::Read(const std::filesystem::path& dataFolder) {
    std::set<std::string> variableKeys;
    for (const std::string_view name : kKeptVariables) {
        variableKeys.insert(OrrinCommon::Variable::PrefsKeyFor(name));
    }

    SavedState state;
    const std::filesystem::path file = dataFolder / Engine::PrefsStore::kFileName;
    if (!std::filesystem::exists(file)) return state;
    // A file that the game could not read is moved aside with an error, and a game that began anew would pass.
    std::vector<std::string> errors;
    Engine::SettingsFile::Rows rows;
    {
        const Engine::ScopedLogSink sink([&errors](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Error) errors.emplace_back(text);
        });
        rows = Engine::SettingsFile(file).Read();
    }
    if (!errors.empty()) throw std::runtime_error(errors.front());
    for (auto& [key, value] : rows) {
        if (key == kLastSeenKey) {
            state.m_LastSeen = Engine::ParseNumber<int64_t>(value);
            continue;
        }
        const bool isSlot = std::regex_match(key, kSlotKey);
        const bool isInbox = key == BoardManagement::BoardRewardManager::kRewardItemsKey;
        if (!isSlot && !isInbox && !variableKeys.contains(key) && !std::regex_match(key, kKeptKeys)) continue;
        try {
            if (isSlot) state.m_Slots[key] = SlotItem(value);
            if (isInbox) {
                const JsonValue records = JsonValue::Parse(value);
                for (const JsonValue& record : records.Items()) ++state.m_Items[TemplateOf(record)];
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{} holds '{}', which is no item: {}", key, value, error.what()));
        }
        state.m_Values.emplace(key, value);
    }
    for (const auto& [key, item] : state.m_Slots) {
        if (item != kNoItem) ++state.m_Items[item];
    }
    return state;
}

std::vector<std::string> SavedState::Differences(const SavedState& later) const {
    std::vector<std::string> differences;
    for (const auto& [key, value] : m_Values) {
        // The items are compared below as a whole, since a move or a merge may leave any slot changed.
        if (std::regex_match(key, kSlotKey) || key == BoardManagement::BoardRewardManager::kRewardItemsKey) continue;
        const auto kept = later.m_Values.find(key);
        if (kept == later.m_Values.end()) {
            differences.push_back(fmt::format("{} was {}, and is gone", key, value));
        } else if (kept->second != value) {
            differences.push_back(fmt::format("{} was {}, and is {}", key, value, kept->second));
        }
    }

    // A slot that had never been written holds the first save's item, which the later launch shows as it was.
    std::map<int, int> before = m_Items;
    for (const auto& [key, item] : later.m_Slots) {
        if (!m_Slots.contains(key) && item != kNoItem) ++before[item];
    }
    std::set<int> templates;
    for (const auto& [item, count] : before) templates.insert(item);
    for (const auto& [item, count] : later.m_Items) templates.insert(item);
    for (const int item : templates) {
        const auto count = [item](const std::map<int, int>& items) {
            const auto found = items.find(item);
            return found == items.end() ? 0 : found->second;
        };
        const int was = count(before);
        const int is = count(later.m_Items);
        if (was != is) differences.push_back(fmt::format("there were {} of item {}, and there are {}", was, item, is));
    }
    return differences;
}

}  // namespace Playtest::Kills
