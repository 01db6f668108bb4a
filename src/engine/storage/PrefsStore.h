#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DataFolderLock.h"
#include "engine/storage/SettingsFile.h"

namespace Engine {

/// The player's saved texts and integers, by key. All of them are in memory, and a frame reaches the disk whole or
/// not at all. Keys and texts may hold any bytes; an integer is stored as its decimal text.
class PrefsStore {
public:
    /// Within the data folder.
    static constexpr std::string_view kFileName = "settings.db";
    /// Seconds of real time between attempts at a write that fails.
    static constexpr double kRetryDelay = 5;

    static bool HasKey(std::string_view key) { return Find(key).has_value(); }
    /// The text under a key, without a copy. It is good until that key is next set or deleted.
    static std::optional<std::string_view> Find(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// `fallback` also when the text is no 32-bit integer.
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    /// Every key, sorted.
    static std::vector<std::string> Keys();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Asks for a write at the end of this frame, of all that has been set by then. Without one nothing is saved.
    static void Commit() { Get().m_IsCommitted = true; }

    static PrefsStore& Get();

    /// Throws `StorageError` when the folder cannot be used or another game is using it.
    explicit PrefsStore(const std::filesystem::path& dataFolder);

    /// Writes the changed keys if there was a commit. A failure is logged once and the changes wait for a later frame.
    void EndFrame();

private:
    struct Entry {
        /// None from the key's deletion until that has been written.
        std::optional<std::string> value;
        bool isChanged = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    void Change(Entries::iterator entry, std::optional<std::string_view> value);
    void WriteChanges();

    DataFolderLock m_Lock;
    SettingsFile m_File;
    Entries m_Entries;
    std::vector<Entries::iterator> m_Changed;
    /// Kept between writes for its capacity.
    std::vector<SettingsFile::Change> m_Batch;
    bool m_IsCommitted = false;
    /// Set while writes are failing.
    std::optional<double> m_RetryTime;
};

}  // namespace Engine
