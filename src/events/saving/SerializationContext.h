#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "events/Namespaces.h"

namespace Serialization {

/// Texts by key: all of the player's progress that is not a named variable. There is no central save. Each writer sets
/// its keys and then calls `Push`.
class SerializationContext {
public:
    virtual ~SerializationContext() = default;

    /// The game's context: the settings store, with the initial save behind it. Throws while the global settings or
    /// the initial save cannot be loaded.
    static SerializationContext& Default();
    /// Has the next `Default` build a new context. References to the old one stay good.
    static void Reset();

    virtual bool IsReadOnly() const = 0;
    virtual bool Contains(std::string_view key) const = 0;
    virtual void Clear() = 0;
    /// Reads see the value at once. A read-only context ignores it.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    /// Makes what has been set outlast the run.
    virtual void Push() = 0;

    /// Numbers are stored as decimal text. The getters give `fallback` also for a text that is no such number.
    int32_t GetInt(std::string_view key, int32_t fallback = -1) const;
    void SetInt(std::string_view key, int32_t value) { SetLong(key, value); }
    int64_t GetLong(std::string_view key, int64_t fallback = -1) const;
    void SetLong(std::string_view key, int64_t value);
    /// Any positive number is true, and a negative one gives `fallback`.
    bool GetBool(std::string_view key, bool fallback) const;
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

private:
    /// Warns of a stored text that is no such number.
    template <class Number>
    Number GetNumber(std::string_view key, Number fallback) const;
};

}  // namespace Serialization
