#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Parse.h"
#include "events/saving/SerializationContext.h"

namespace Serialization {

/// What a context held under a key when this was made, as a text or a number.
template <class T>
class SerializedValue {
public:
    /// Throws `std::invalid_argument` when the text is no T.
    explicit SerializedValue(std::string key, SerializationContext& context = SerializationContext::Default())
        : m_Key(std::move(key)), m_Context(&context), m_Value(Convert(context.GetString(m_Key))) {}

    const T& Value() const { return m_Value; }
    const std::string& Key() const { return m_Key; }
    SerializationContext& Context() const { return *m_Context; }

private:
    static T Convert(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            if (const std::optional<T> number = ParseNumber<T>(text)) return *number;
            throw std::invalid_argument("'" + text + "' is no number");
        }
    }

    std::string m_Key;
    SerializationContext* m_Context;
    T m_Value;
};

}  // namespace Serialization
