#pragma once

#include <limits>
#include <string_view>

#include "events/saving/SerializationContext.h"

namespace Advertisement::inline Core {

/// Numbers the ads of one kind for analytics, from 1 and over all launches.
class AdCounter {
public:
    explicit constexpr AdCounter(std::string_view key) : m_Key(key) {}

    /// The number that the next ad will get.
    int Next() const { return SerializationContext::Default().GetInt(m_Key, 1); }

    /// Gives an ad its number, and saves that it is taken.
    int Take() const {
        const int number = Next();
        SerializationContext& context = SerializationContext::Default();
        context.SetInt(m_Key, number < std::numeric_limits<int>::max() ? number + 1 : number);
        context.Push();
        return number;
    }

private:
    std::string_view m_Key;
};

}  // namespace Advertisement::inline Core
