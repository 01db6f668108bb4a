/*
 * Compares what a running game holds in memory with its settings file and with rules about slots,
 * balances and locks, and throws at the first breach. Check gathers the slots of all scenes and
 * reads the file once, then hands both to the single checks. Two of these measure time across
 * calls, how long a slot stays locked and how long nothing leads on, so the same object has to be
 * kept through a run for them to add up, until Forget starts them over.
 */
#include "playtest/monkey/Invariants.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "board/core/BoardGridManager.h"
#include "board/core/BoardSerializationManager.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SettingsFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/saving/DataAssetContext.h"
#include "events/saving/JsonSerialization.h"
#include "events/settings/GlobalSettings.h"
#include "framework/variables/VariableKinds.h"
#include "playtest/Session.h"

namespace Playtest::Monkey {
namespace {

using namespace Engine;
using BoardManagement::BoardSlot;

/// The balances, which are never below nothing, and the level, which is never below one.
constexpr auto kBalances = std::to_array<std::string_view>({"Gold", "Diamond", "Energy", "Experience"});
constexpr std::string_view kLevel = "Level";
/// The template of an empty slot.
constexpr int kNoItem = -1;

// KillRun::CheckRelaunch catches std::runtime_error around Check and reports its text as a breach.
// An exception of another type would end up there as a failed launch.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The empty record has to be caught before parsing, since an empty string is not valid JSON.
int TemplateOf(const std::string& record) {
    return record.empty() ? kNoItem : JsonValue::Parse(record).Require("m_TemplateId").As<int>();
}

std::string Where(const BoardSlot& slot) {
    return fmt::format("slot {} of {}", slot.GetIndex(), slot.Node().Path());
}

}  // namespace

void Invariants::Check(const std::vector<Touchable>& spots) {
    Slots slots;
    for (const auto& scene : SceneManager::Get().Scenes()) {
        // Slots under inactive nodes count too, so an item held on a hidden board is still
        // checked.
        std::ranges::copy(scene->Root().GetComponentsInChildren<BoardSlot>(Inactive::Include),
                          std::back_inserter(slots));
    }
    // This comes before the boards are compared, because that serialises the items, and a disposed
    // item should be reported before anything reads it.
    CheckSlots(slots);
    // The file is read anew at each check, so the comparison is with what is on disk.
    const std::filesystem::path file = m_Session.DataFolder() / PrefsStore::kFileName;
    Saved saved;
    for (auto& [key, value] : SettingsFile(file).Read()) saved.emplace(std::move(key), std::move(value));
    CheckVariables(saved);
    CheckBoards(saved);
    CheckLocks(slots);
    // With no spots at all this is false, the same as when none of them can be reached.
    CheckLeadsOn(std::ranges::any_of(spots, &Touchable::IsReachable));
}

// Until a later call finds something reachable, the time without a way on is counted from the zero
// of the unscaled clock.
void Invariants::Forget() {
    m_LockedSince.clear();
    m_LastLeadOn = 0;
}

void Invariants::CheckSlots(const Slots& slots) const {
    std::set<const BoardManagement::ItemInstance*> placed;
    for (const Ref<BoardSlot> slot : slots) {
        const auto item = slot->GetItem();
        if (!item) continue;
        if (item->IsDestroyed()) Fail("{} holds a disposed item", Where(*slot));
        // An item names one slot as its own, so if two slots hold the same item, at least one of
        // them fails here.
        if (item->GetSlot() != slot) {
            const Ref<BoardSlot> other = item->GetSlot();
            Fail("{} holds an item that stands on {}", Where(*slot), other ? Where(*other) : "no slot");
        }
        if (!placed.insert(item.get()).second) Fail("{} holds an item that another slot holds too", Where(*slot));
    }
}

void Invariants::CheckVariables(const Saved& saved) const {
    const auto check = [&saved](std::string_view name, int32_t least) {
        const auto variable = OrrinCommon::Var::Get<OrrinCommon::IntVariable>(name);
        if (variable->Value() < least) Fail("{} is {}", name, variable->Value());
        const auto stored = saved.find(variable->PrefsKey());
        const std::string shown = variable->Serialize();
        // A balance without a row is fine as long as the variable has no unsaved change. Once
        // there is a row it must match, whether the variable is dirty or not: Gold at 120 with 100
        // saved fails.
        if (stored == saved.end()) {
            if (variable->IsDirty()) Fail("{} is {}, and nothing is saved", name, shown);
        } else if (stored->second != shown) {
            Fail("{} is {}, but {} is saved", name, shown, stored->second);
        }
    };
    for (const std::string_view name : kBalances) check(name, 0);
    check(kLevel, 1);
}

// Boards that have not loaded are passed over without a word, so a caller that needs them compared
// must wait for them first, as KillRun::CheckRelaunch does.
void Invariants::CheckBoards(const Saved& saved) {
    // A slot that was never written holds, at the next launch, what the first board gave it.
    std::optional<Serialization::DataAssetContext> firstBoard;
    for (const auto& scene : SceneManager::Get().Scenes()) {
        const auto saver = scene->Root().GetComponentInChildren<BoardManagement::BoardSerializationManager>();
        const auto grid = scene->Root().GetComponentInChildren<BoardManagement::BoardGridManager>();
        if (!saver || !grid || !saver->IsLoaded()) continue;
        for (const Ref<BoardSlot> slot : grid->GetSlots()) {
            // This must be the key under which the board saves the slot: prefix board and index 12
            // give board_slot_12.
            const std::string key = fmt::format("{}_slot_{}", saver->Prefix(), slot->GetIndex());
            const auto stored = saved.find(key);
            if (stored != saved.end()) {
                CheckSlotAgainst(*slot, stored->second);
                continue;
            }
            // The first board is loaded only when an unwritten slot turns up, and then serves the
            // rest of this call.
            if (!firstBoard) firstBoard.emplace("Saves/" + Settings::GlobalSettings::Get().InitialSaveName);
            CheckUnwrittenSlot(*slot, firstBoard->GetString(key));
        }
    }
}

// The whole record must match as text, not just the template. An empty slot counts as an empty
// record, so a slot that was emptied needs an empty row in the file.
void Invariants::CheckSlotAgainst(const BoardSlot& slot, const std::string& stored) {
    const auto item = slot.GetItem();
    const std::string shown = item ? Serialization::JsonSerialization::Serialize(*item) : std::string();
    if (stored != shown) Fail("{} shows '{}', but '{}' is saved", Where(slot), shown, stored);
}

void Invariants::CheckUnwrittenSlot(const BoardSlot& slot, const std::string& firstRecord) {
    // The first board's record is the authored one, which lists its components in an order of its own.
    const auto item = slot.GetItem();
    // If the first board has item 5 here and the slot now stands empty without a row, kept is 5
    // and shown is -1, which fails: the next launch would bring the item back.
    const int kept = TemplateOf(firstRecord);
    const int shown = TemplateOf(item ? Serialization::JsonSerialization::Serialize(*item) : std::string());
    if (kept != shown) Fail("{} shows item {}, but the first board's is {}", Where(slot), shown, kept);
}

void Invariants::CheckLocks(const Slots& slots) {
    const double now = Time::UnscaledNow();
    // Slots that are gone or unlocked are dropped first, so that a slot locked again later starts
    // a new count.
    std::erase_if(m_LockedSince, [](const auto& entry) { return !entry.first || !entry.first->IsLocked(); });
    for (const Ref<BoardSlot> slot : slots) {
        if (!slot->IsLocked()) continue;
        // try_emplace leaves an existing time alone: a slot first seen locked at 10.0 and still
        // locked at 12.5 has been locked for 2.5 s. Locks are seen only at checks, so one released
        // and taken again in between counts as unbroken.
        const double since = m_LockedSince.try_emplace(slot, now).first->second;
        if (now - since > kLongestLock) Fail("{} has been locked for {:.1f} s", Where(*slot), now - since);
    }
}

void Invariants::CheckLeadsOn(bool leadsOn) {
    const double now = Time::UnscaledNow();
    if (leadsOn) {
        m_LastLeadOn = now;
        return;
    }
    // A short spell with nothing to touch is allowed, and the limit itself still passes.
    if (now - m_LastLeadOn <= kLongestWedge) return;
    // The topmost graphic at the centre goes into the message as a hint to what covers the screen.
    const Ref<Graphic> middle = GraphicRaycaster::TopmostAt(Screen::Size() / 2.0F);
    Fail("for {:.1f} s nothing that can be touched has led on; the middle of the screen is {}", now - m_LastLeadOn,
         middle ? middle->Node().Path() : "empty");
}

}  // namespace Playtest::Monkey
