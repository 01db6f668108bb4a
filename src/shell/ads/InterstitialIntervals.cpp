/*
 * Parses a text of alternating levels and seconds once, into a list that SecondsAt then scans from
 * the front. Nothing sorts the list, so the scan relies on the text naming its levels in rising
 * order.
 */
#include "shell/ads/InterstitialIntervals.h"

#include <algorithm>
#include <optional>

#include "engine/core/Parse.h"
#include "framework/helpers/StringExtensions.h"

namespace Advertisement::inline Core {
namespace {

constexpr char kSeparator = '-';

/// Takes the first part off `text`, whether or not it is a T.
template <class T>
std::optional<T> TakeNumber(std::string_view& text) {
    const std::string_view part = text.substr(0, text.find(kSeparator));
    // The last part has no separator behind it, so the length is capped: for "60", 2 characters
    // are removed and not 3.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return ParseNumber<T>(StringExtensions::Trim(part));
}

}  // namespace

InterstitialIntervals::InterstitialIntervals(std::string_view text) {
    const auto partCount = std::ranges::count(text, kSeparator) + 1;
    if (partCount % 2 != 0) return;
    while (!text.empty()) {
        // Both parts are taken before either is judged, so an unreadable one does not shift the
        // pairs after it.
        const std::optional<int> level = TakeNumber<int>(text);
        const std::optional<float> seconds = TakeNumber<float>(text);
        if (level && seconds) m_Entries.push_back({m_Entries.empty() ? 0 : *level, *seconds});
    }
}

float InterstitialIntervals::SecondsAt(int level) const {
    float seconds = kDefaultSeconds;
    for (const Entry& entry : m_Entries) {
        // With "0-90-10-60", level 9 stops at the second entry and gets 90, while level 10 gets
        // 60.
        if (entry.level > level) break;
        seconds = entry.seconds;
    }
    return seconds;
}

}  // namespace Advertisement::inline Core
