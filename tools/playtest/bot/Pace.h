#pragma once

#include <string>
#include <vector>

namespace Playtest::Bot {

/// When each step of the game was reached: the day since the first launch and the minutes of play by then. It says
/// how the game's pace compares with the one that it was designed for.
class Pace {
public:
    struct Mark {
        std::string what;
        int day = 0;
        /// Counted from 1, the first sitting.
        int visit = 1;
        double playSeconds = 0;
        /// Spent on sources by then.
        int energy = 0;
    };

    /// Only the first mark of each name counts.
    void Reach(std::string what, int day, int visit, double playSeconds, int energy);
    bool Has(const std::string& what) const;
    const Mark* Find(const std::string& what) const;
    const std::vector<Mark>& Marks() const { return m_Marks; }

    /// The table of marks, then the designed pace beside what was measured.
    std::string Table() const;
    /// The design's goals that were missed, one to a line; empty when the pace holds.
    std::vector<std::string> Misses(int rooms) const;

private:
    std::vector<Mark> m_Marks;
};

}  // namespace Playtest::Bot
