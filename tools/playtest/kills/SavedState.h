#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Playtest::Kills {

/// What a data folder holds that a kill must never take away: the items on the board, in the storeroom and waiting in
/// the inbox, the balances that time leaves alone, the level, the purchases and the room steps. It is read from the
/// settings file as the game reads it, its log included.
class SavedState {
public:
    /// Reads the folder's settings file. It may fold the file's log into it, so copy the folder first to keep it as is.
    /// Throws `std::runtime_error` when the file is damaged or holds an item that cannot be read.
    static SavedState Read(const std::filesystem::path& dataFolder);

    /// Whether anything had been saved at all: a game killed before its first write has nothing to keep.
    bool IsEmpty() const { return m_Values.empty(); }

    /// The device's time, in Unix milliseconds, at the game clock's last write.
    std::optional<int64_t> LastSeen() const { return m_LastSeen; }

    /// How what `later` holds falls short of this, or goes beyond it: one line for each difference, none when a
    /// launch kept all of it.
    std::vector<std::string> Differences(const SavedState& later) const;

private:
    /// The kept values by key. A slot's item counts only by its template, since its timers run on by themselves.
    std::map<std::string, std::string> m_Values;
    /// How many of each template stand on the boards or wait in the inbox.
    std::map<int, int> m_Items;
    /// The slots that have ever been written. One that has not still holds the item of the first save.
    std::map<std::string, int> m_Slots;
    std::optional<int64_t> m_LastSeen;
};

}  // namespace Playtest::Kills
