#pragma once

#include <string>
#include <string_view>

#include "events/saving/SerializationContext.h"

namespace Serialization {

/// The settings store as a save context. Clearing it empties the whole store, the keys of others included.
class PrefsStoreContext final : public SerializationContext {
public:
    /// A prefix that is not empty goes before every key, with an underscore, and is itself recorded in the store.
    explicit PrefsStoreContext(std::string_view prefix);

    bool IsReadOnly() const override { return false; }
    bool Contains(std::string_view key) const override;
    void Clear() override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void Push() override;

private:
    /// Good until the next call.
    std::string_view Prefixed(std::string_view key) const;

    /// The prefix, and behind it the last key that was asked for.
    mutable std::string m_Key;
    size_t m_PrefixLength = 0;
};

}  // namespace Serialization
