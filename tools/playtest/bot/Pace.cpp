/*
 * Keeps a list of named marks in the order they were first reached, prints it as a table and
 * checks it against fixed goals. Misses looks marks up by exact text, so a caller of Reach has to
 * use the names "first merge", "first order" and "room N", or the goal counts as never reached.
 */
#include "playtest/bot/Pace.h"

#include <algorithm>

#include <fmt/format.h>

namespace Playtest::Bot {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr int kWholeMinute = 60;
/// The designed pace.
constexpr double kFirstMergeSeconds = 15;
constexpr double kFirstOrderSeconds = 120;
/// "About twenty minutes": the first room is done within the first sitting, after this much play.
constexpr double kFirstRoomEarliest = 10 * kSecondsPerMinute;
constexpr double kFirstRoomLatest = 25 * kSecondsPerMinute;
/// "About two weeks" for every room.
constexpr int kEarliestLastRoomDay = 11;
constexpr int kLatestLastRoomDay = 16;

}  // namespace

void Pace::Reach(std::string what, int day, int visit, double playSeconds, int energy) {
    // A repeated name is dropped here, so the first day, visit and time stay.
    if (Has(what)) return;
    m_Marks.push_back({std::move(what), day, visit, playSeconds, energy});
}

bool Pace::Has(const std::string& what) const {
    return Find(what) != nullptr;
}

// The pointer leads into m_Marks, so a later Reach that adds a mark can leave it dangling.
const Pace::Mark* Pace::Find(const std::string& what) const {
    const auto mark = std::ranges::find(m_Marks, what, &Mark::what);
    return mark == m_Marks.end() ? nullptr : &*mark;
}

std::string Pace::Table() const {
    std::string table = fmt::format("{:<14} {:>4} {:>6} {:>8} {:>7}\n", "reached", "day", "visit", "play", "energy");
    for (const Mark& mark : m_Marks) {
        // The fraction is cut off, not rounded: 125.9 seconds become 125, printed as 2:05.
        const auto seconds = static_cast<int>(mark.playSeconds);
        table += fmt::format("{:<14} {:>4} {:>6} {:>5}:{:02} {:>7}\n", mark.what, mark.day, mark.visit,
                             seconds / kWholeMinute, seconds % kWholeMinute, mark.energy);
    }
    return table;
}

std::vector<std::string> Pace::Misses(int rooms) const {
    std::vector<std::string> misses;
    // A missing mark is a miss of its own, and a time equal to the limit still passes.
    const auto late = [&](const std::string& what, double seconds) {
        const Mark* mark = Find(what);
        if (!mark) return misses.push_back(fmt::format("no {}", what));
        if (mark->playSeconds > seconds) {
            misses.push_back(
                fmt::format("{} after {:.0f} s of play, not within {:.0f} s", what, mark->playSeconds, seconds));
        }
    };
    late("first merge", kFirstMergeSeconds);
    late("first order", kFirstOrderSeconds);
    late("room 1", kFirstRoomLatest);
    // Absence was already reported by the call above, so only a mark that exists is checked for
    // its sitting and for coming too early.
    if (const Mark* first = Find("room 1")) {
        if (first->visit > 1) misses.push_back(fmt::format("room 1 in sitting {}, not in the first", first->visit));
        if (first->playSeconds < kFirstRoomEarliest) {
            misses.push_back(fmt::format("room 1 after {:.0f} s of play, not after {:.0f} s or more",
                                         first->playSeconds, kFirstRoomEarliest));
        }
    }
    const std::string last = fmt::format("room {}", rooms);
    if (const Mark* mark = Find(last)) {
        // Both ends are allowed: days 11 and 16 pass, days 10 and 17 are misses.
        if (mark->day < kEarliestLastRoomDay || mark->day > kLatestLastRoomDay) {
            misses.push_back(fmt::format("{} on day {}, not on day {} to {}", last, mark->day, kEarliestLastRoomDay,
                                         kLatestLastRoomDay));
        }
    } else {
        misses.push_back(fmt::format("no {}", last));
    }
    return misses;
}

}  // namespace Playtest::Bot
