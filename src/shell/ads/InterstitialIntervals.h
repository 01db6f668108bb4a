#pragma once

#include <string_view>
#include <vector>

#include "events/Namespaces.h"

namespace Advertisement::inline Core {

/// The least time between interstitials at each player level.
class InterstitialIntervals {
public:
    static constexpr float kDefaultSeconds = 90;

    InterstitialIntervals() = default;
    /// Pairs of a level and the seconds from that level on: "0-90-10-60". A pair that cannot be read is left out, and
    /// the first that can holds from the very first level. A text that does not come in pairs is ignored as a whole.
    explicit InterstitialIntervals(std::string_view text);

    float SecondsAt(int level) const;

private:
    struct Entry {
        int level;
        float seconds;
    };

    std::vector<Entry> m_Entries;
};

}  // namespace Advertisement::inline Core
