#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/TemporaryFolder.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SettingsFile.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "programs/ShippedGame.h"
#include "support/Folders.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

/// The data folder of a player at level 20, kept as a promise to every later version.
fs::path KeptSave() {
    return SourceFolder() / "tests/fixtures/kept-save/data";
}

/// The data folder of a player who has finished every room, kept as the same promise.
fs::path FinishedSave() {
    return SourceFolder() / "tests/fixtures/finished-save/data";
}

/// A minute after the kept save was last written, so that the game sees a short absence.
constexpr int64_t kLaunchTime = 1'768'478'629'150;
/// A minute after the finished save was last written.
constexpr int64_t kFinishedLaunchTime = 1'769'540'869'483;
/// Enough for the loader and the board's first load, with time to spare for what reacts to them.
constexpr double kPlaySeconds = 8;
/// Set to "all" to damage every key in every way instead of one key of each kind.
constexpr const char* kEveryKeyVariable = "DEMITASSE_DAMAGE_EVERY_KEY";

/// A copy of the kept save that a launch may change.
class SaveCopy {
public:
    explicit SaveCopy(const fs::path& kept = KeptSave()) {
        fs::copy(kept, Path(), fs::copy_options::recursive);
        fs::remove(Path() / "game.lock");
    }

    fs::path Path() const { return m_Folder.Path() / "data"; }
    fs::path File() const { return Path() / PrefsStore::kFileName; }

    std::map<std::string, std::string> Read() const {
        std::map<std::string, std::string> rows;
        for (auto& [key, value] : SettingsFile(File()).Read()) rows.emplace(std::move(key), std::move(value));
        return rows;
    }

    void Set(std::string_view key, std::string_view value) const {
        const SettingsFile::Change change{key, value};
        SettingsFile(File()).Write({&change, 1});
    }

private:
    TemporaryFolder m_Folder;
};

HostOptions OptionsFor(const SaveCopy& save, int64_t launchTime = kLaunchTime) {
    HostOptions options = ShippedGame(save.Path());
    options.unixMilliseconds = launchTime;
    options.seed = 1;
    return options;
}

std::string PlayScript(Playtest::Session& session, const TemporaryFolder& folder, std::string_view text) {
    folder.Write("kept.play", text);
    try {
        Playtest::Script(folder.Path() / "kept.play").Play(session);
        return "passed";
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(KeptSaveTest, LoadsWithNothingLost) {
    const SaveCopy save;
    const TemporaryFolder scripts;
    Playtest::Session session(OptionsFor(save));
    EXPECT_EQ(PlayScript(session, scripts, R"(
        wait for slot:39
        expect text Shared/Hud/Top/Bar/Level 20
        expect text Shared/Hud/Top/Bar/Gold 4,085
        expect text Shared/Hud/Top/Bar/Diamond 20
        expect text Board/Screen/Content/Top/Inbox/Contents/Counter/Text 7
        expect variable SFXDisabled 1

        # A locked bean, a bag of beans and a booster stand where they were left.
        tap slot:14
        wait 0.5
        expect text Board/Screen/Content/Info/Row/Text "Level 1. Merge to reveal nearby items!"
        tap slot:39
        wait 0.5
        expect text Board/Screen/Content/Info/Row/Text "Drag onto a machine to make it brew for free!"

        tap Shared/Hud/Bottom/Bar/Inventory
        wait 1
        expect text Inventory/Screen/Content/Shelf/Unlock/Face/Price/Text 20
        tap Shared/Hud/Bottom/Bar/Board
        wait 1

        # The front bar is done, and the reading nook has its first block.
        tap Shared/Hud/Bottom/Bar/Room
        wait 2
        expect saved current_room_index 1
        expect visible Room/House/ReadingNook
        expect variable TotalUnlockedItemCount 1
        expect not logged could not
    )"),
              "passed");
}

TEST(KeptSaveTest, TheFinishedGameLoadsWithNothingLost) {
    const SaveCopy save(FinishedSave());
    const TemporaryFolder scripts;
    Playtest::Session session(OptionsFor(save, kFinishedLaunchTime));
    EXPECT_EQ(PlayScript(session, scripts, R"(
        wait for Shared/Hud/Bottom/Bar/Room
        expect text Shared/Hud/Top/Bar/Level 31
        expect text Shared/Hud/Top/Bar/Gold 76
        expect text Shared/Hud/Top/Bar/Diamond 10

        # Every room is done, and the last one ends on the news that more are coming.
        tap Shared/Hud/Bottom/Bar/Room
        wait for Room/Screen/ComingSoon/Card
        expect saved current_room_index 4
        expect visible Room/House/RoofGarden
        expect variable TotalUnlockedItemCount 9

        # The catalogue keeps the photographs of all five.
        tap Shared/Hud/Bottom/Bar/Catalogue
        wait 0.6
        tap Catalogue/Screen/Content/Tabs/Rooms
        wait 0.7
        expect visible Catalogue/Screen/Content/Book/Pages/Rooms/Content/Room1/Frame/Picture
        expect hidden Catalogue/Screen/Content/Book/Pages/Rooms/Content/Room1/Frame/Veil
        wheel Catalogue/Screen/Content/Book/Pages/Rooms/Content/Room4 -20
        wait 1
        expect visible Catalogue/Screen/Content/Book/Pages/Rooms/Content/Room5/Frame/Picture
        expect hidden Catalogue/Screen/Content/Book/Pages/Rooms/Content/Room5/Frame/Veil
        expect not logged could not
    )"),
              "passed");
}

/// How a stored value can be spoilt.
struct Damage {
    const char* name;
    /// The spoilt value, from the one that was stored.
    std::string (*Spoil)(const std::string& value);
};

const Damage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"truncated", [](const std::string& value) { return value.substr(0, value.size() / 2); }},
    {"garbage", [](const std::string&) { return std::string("\xff\x01}{ [garbage\0\0", 15); }},
    {"negative", [](const std::string&) { return std::string("-2147483648"); }},
    {"huge", [](const std::string&) { return std::string("2147483647"); }},
};

/// Keys whose values follow from those of others, named by their beginnings, so that they change with them. The clock
/// moves energy and every timer.
const std::pair<const char*, std::vector<const char*>> kFollowers[] = {
    {"LastKnownUnixTime", {"Variable_-326293738", "Variable_1017868671", "next_energy_earn_time", "inventory_slot_"}},
    // The game's time, and the player's experience, which fills the bar.
    {"Variable_-326293738", {"Variable_1017868671", "next_energy_earn_time", "inventory_slot_"}},
    {"Variable_-767277855", {"last_slider_value"}},
    {"Variable_731783597", {"last_slider_value"}},
    {"next_energy_earn_time", {"Variable_1017868671"}},
    // Orders that are lost are made anew from those waiting, and the flash sale of a day that is not known restocks.
    {"current_orders", {"cached_orders", "order_index"}},
    {"day_and_month", {"shop_item_"}},
    // A hint that is shown again counts its showings anew.
    {"merge_tutorial_shown", {"merge_tutorial_count"}},
    {"order_tutorial_shown", {"order_tutorial_count"}},
    // The room shown, and how far its chains are, decide the count of its blocks.
    {"current_room_index", {"Variable_922985516"}},
    {"room_", {"Variable_922985516"}},
    // A discovered item whose entry is lost is discovered again, at the end of the list.
    {"unlocked_", {"unlocked_item_count"}},
};

bool Follows(const std::string& key, const std::string& damaged) {
    for (const auto& [leader, followers] : kFollowers) {
        if (!damaged.starts_with(leader)) continue;
        if (std::ranges::any_of(followers, [&](const char* prefix) { return key.starts_with(prefix); })) return true;
    }
    return false;
}

bool IsJson(const std::string& value) {
    return value.starts_with('[') || value.starts_with('{');
}

bool IsNumber(const std::string& value) {
    char* end = nullptr;
    std::strtod(value.c_str(), &end);
    return !value.empty() && end == value.c_str() + value.size();
}

/// Whether the game cannot take the spoilt value for one of its kind, and so must say that it could not read it. An
/// empty slot is a slot without an item.
bool IsUnreadable(const std::string& key, const std::string& stored, const std::string& spoilt) {
    if (!IsJson(stored) && !IsNumber(stored)) return false;
    if (spoilt.empty()) return key.find("_slot_") == std::string::npos;
    return IsJson(stored) ? spoilt != stored : !IsNumber(spoilt);
}

bool IsLongForm() {
    const char* every = std::getenv(kEveryKeyVariable);
    return every && std::string_view(every) == "all";
}

/// The keys to spoil: every one, or the first of each kind, where numbers in a key make no new kind except for the
/// named variables, which are each a kind of their own.
std::vector<std::string> KeysToSpoil(const std::map<std::string, std::string>& rows) {
    const bool all = IsLongForm();
    std::vector<std::string> keys;
    std::set<std::string> kinds;
    for (const auto& [key, value] : rows) {
        std::string kind = key;
        if (!key.starts_with("Variable_")) std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
        if (all || kinds.insert(kind).second) keys.push_back(key);
    }
    return keys;
}

/// What the game holds after a launch on a save and a few seconds of play.
struct Outcome {
    std::map<std::string, std::string> saved;
    std::string failure;
    bool namesKey = false;
};

Outcome Launch(const SaveCopy& save, std::string_view key) {
    Outcome outcome;
    try {
        Playtest::Session session(OptionsFor(save));
        session.Wait(kPlaySeconds);
        if (!key.empty()) outcome.namesKey = session.Log().TakeErrors(key) || session.Log().TakeMessage(key);
        if (const auto error = session.Log().FirstError()) outcome.failure = "it logged: " + *error;
    } catch (const std::exception& error) {
        outcome.failure = std::string("it stopped: ") + error.what();
    }
    outcome.saved = save.Read();
    return outcome;
}

TEST(KeptSaveTest, ADamagedKeyIsReportedAndAllElseIsKept) {
    const std::map<std::string, std::string> kept = SaveCopy().Read();
    const Outcome sound = Launch(SaveCopy(), "");
    ASSERT_EQ(sound.failure, "");

    const std::vector<std::string> keys = KeysToSpoil(kept);
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::string& key = keys[k];
        std::set<std::string> tried{kept.at(key)};
        for (size_t d = 0; d < std::size(kDamages); ++d) {
            // The short form gives each key one of the damages, taking turns down the list.
            if (!IsLongForm() && d != k % std::size(kDamages)) continue;
            const Damage& damage = kDamages[d];
            const std::string spoilt = damage.Spoil(kept.at(key));
            if (!tried.insert(spoilt).second) continue;
            SCOPED_TRACE(fmt::format("{} made {}", key, damage.name));
            const SaveCopy save;
            save.Set(key, spoilt);
            const Outcome outcome = Launch(save, key);

            // A key that is read only when the player gets to it keeps its damage until then.
            const bool isReplaced = !outcome.saved.contains(key) || outcome.saved.at(key) != spoilt;
            EXPECT_TRUE(outcome.namesKey || !isReplaced || !IsUnreadable(key, kept.at(key), spoilt))
                << "it did not say so";
            std::vector<std::string> changed;
            for (const auto& [otherKey, value] : sound.saved) {
                const auto found = outcome.saved.find(otherKey);
                if (otherKey != key && !Follows(otherKey, key) &&
                    (found == outcome.saved.end() || found->second != value)) {
                    changed.push_back(otherKey);
                }
            }
            EXPECT_EQ(outcome.failure, "");
            EXPECT_THAT(changed, testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace Testing
