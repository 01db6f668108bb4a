/*
 * Passes reads and writes on to the settings store, putting an optional prefix before each key.
 * One buffer holds the prefix for good and the current key after it.
 */
#include "events/saving/PrefsStoreContext.h"

#include "engine/storage/PrefsStore.h"

namespace Serialization {

PrefsStoreContext::PrefsStoreContext(std::string_view prefix) {
    if (prefix.empty()) return;
    m_Key = std::string(prefix) + '_';
    m_PrefixLength = m_Key.size();
    // The prefix itself is stored under a bare key, outside its own prefix.
    PrefsStore::SetString("%pp_prefix%", prefix);
    PrefsStore::Commit();
}

bool PrefsStoreContext::Contains(std::string_view key) const {
    return PrefsStore::HasKey(Prefixed(key));
}

void PrefsStoreContext::Clear() {
    PrefsStore::DeleteAll();
}

void PrefsStoreContext::SetString(std::string_view key, std::string_view value) {
    PrefsStore::SetString(Prefixed(key), value);
}

std::string PrefsStoreContext::GetString(std::string_view key, std::string_view fallback) const {
    return PrefsStore::GetString(Prefixed(key), fallback);
}

void PrefsStoreContext::Push() {
    PrefsStore::Commit();
}

std::string_view PrefsStoreContext::Prefixed(std::string_view key) const {
    // Cuts off the previous key: with prefix "a", "a_x" shrinks to "a_" before "y" makes it "a_y".
    // The returned view points into the buffer, so it holds only until the next call.
    m_Key.resize(m_PrefixLength);
    return m_Key.append(key);
}

}  // namespace Serialization
