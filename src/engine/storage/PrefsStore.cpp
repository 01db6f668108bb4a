/*
 * Keeps the settings in a map that is filled once from the file, and answers reads from memory.
 * Setting and deleting go through Change, which lists an altered entry once. After a Commit,
 * EndFrame hands that list to the file; a failed write leaves both the list and the commit
 * standing, so a later frame tries again.
 */
#include "engine/storage/PrefsStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/storage/StorageError.h"

namespace Engine {

PrefsStore& PrefsStore::Get() {
    return Runtime::Get<PrefsStore>();
}

// The lock is declared first, so the folder exists and is claimed before the file is read. The
// path is absolute because the first write opens the file later, perhaps from another working
// directory.
PrefsStore::PrefsStore(const std::filesystem::path& dataFolder)
    : m_Lock(dataFolder), m_File(std::filesystem::absolute(dataFolder) / kFileName) {
    for (auto& [key, value] : m_File.Read()) m_Entries.emplace(std::move(key), Entry{std::move(value)});
}

std::optional<std::string_view> PrefsStore::Find(std::string_view key) {
    const Entries& entries = Get().m_Entries;
    const auto entry = entries.find(key);
    if (entry == entries.end()) return std::nullopt;
    return entry->second.value;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
    return std::string(Find(key).value_or(fallback));
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t fallback) {
    const std::optional<std::string_view> text = Find(key);
    if (!text) return fallback;
    if (const auto number = ParseNumber<int32_t>(*text)) return *number;
    Log::Warning("The saved '{}' is no number that fits: '{}'. It counts as {}.", key, *text, fallback);
    return fallback;
}

std::vector<std::string> PrefsStore::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : Get().m_Entries) {
        if (entry.value) keys.push_back(key);
    }
    return keys;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    PrefsStore& self = Get();
    const auto entry = self.m_Entries.find(key);
    self.Change(entry != self.m_Entries.end() ? entry : self.m_Entries.emplace(key, Entry()).first, value);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    const fmt::format_int text(value);
    SetString(key, {text.data(), text.size()});
}

void PrefsStore::DeleteKey(std::string_view key) {
    PrefsStore& self = Get();
    if (const auto entry = self.m_Entries.find(key); entry != self.m_Entries.end()) self.Change(entry, std::nullopt);
}

void PrefsStore::DeleteAll() {
    // The loop stays valid because DeleteKey only empties an entry; WriteChanges is what erases
    // it.
    for (const auto& [key, entry] : Get().m_Entries) DeleteKey(key);
}

void PrefsStore::Change(Entries::iterator entry, std::optional<std::string_view> value) {
    // No value differs from an empty text, so a new key set to an empty text still counts as a
    // change.
    if (entry->second.value == value) return;
    entry->second.value = value;
    // A key set three times before a write is listed once and written with its last value.
    if (!std::exchange(entry->second.isChanged, true)) m_Changed.push_back(entry);
}

void PrefsStore::EndFrame() {
    if (!m_IsCommitted) return;
    // A game that is closing has no later frame to wait for.
    if (m_RetryTime && Time::UnscaledNow() < *m_RetryTime && !Application::IsQuitting()) return;

    try {
        if (!m_Changed.empty()) WriteChanges();
        m_IsCommitted = false;
        if (std::exchange(m_RetryTime, std::nullopt)) Log::Message("Saving works again.");
    } catch (const StorageError& error) {
        if (!m_RetryTime) Log::Error("The game cannot be saved ({}). It will keep trying.", error.what());
        // After a failure at 12 seconds, the next attempt comes in the first frame from 17 on,
        // unless the game is quitting.
        m_RetryTime = Time::UnscaledNow() + kRetryDelay;
    }
}

void PrefsStore::WriteChanges() {
    m_Batch.clear();
    for (const auto entry : m_Changed) m_Batch.push_back({entry->first, entry->second.value});
    m_File.Write(m_Batch);

    // Reached only when the whole batch is stored: a throw from Write leaves the flags and the
    // list as they were. Erasing from a map keeps the other listed iterators valid.
    for (const auto entry : m_Changed) {
        entry->second.isChanged = false;
        if (!entry->second.value) m_Entries.erase(entry);
    }
    m_Changed.clear();
}

}  // namespace Engine
