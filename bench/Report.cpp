/*
 * Prints a row for each figure and keeps a running count of the targets and of those met. The two
 * kinds of target differ only in whether a figure equal to its limit passes, and both are counted
 * in Add; a note is printed but not counted.
 */
#include "Report.h"

#include <cstdio>
#include <exception>
#include <string>

#include <fmt/format.h>

namespace Bench {
namespace {

std::string Row(std::string_view what, double figure, std::string_view unit) {
    // The widths are minimums, so a longer label pushes the figure to the right and is not cut.
    return fmt::format("  {:<52}{:>9.4g} {:<4}", what, figure, unit);
}

}  // namespace

void Report::Section(std::string_view title, const std::function<void(Report&)>& measure) {
    fmt::print("{}\n", title);
    try {
        measure(*this);
    } catch (const std::exception& error) {
        // A throw adds one target, however many figures were still to come; those already reported
        // keep their counts.
        ++m_Targets;
        fmt::print("  could not be measured: {}\n", error.what());
    }
    std::fflush(stdout);
}

void Report::Under(std::string_view what, double figure, double limit, std::string_view unit) {
    Add(what, figure, "under", limit, unit, figure < limit);
}

void Report::AtMost(std::string_view what, double figure, double limit, std::string_view unit) {
    Add(what, figure, "at most", limit, unit, figure <= limit);
}

void Report::Note(std::string_view what, double figure, std::string_view unit) const {
    fmt::print("{}\n", Row(what, figure, unit));
}

void Report::PrintScore() const {
    fmt::print("{} of {} targets met\n", m_Met, m_Targets);
}

void Report::Add(std::string_view what, double figure, std::string_view bound, double limit, std::string_view unit,
                 bool isMet) {
    ++m_Targets;
    if (isMet) ++m_Met;
    fmt::print("{} target: {:<18}{}\n", Row(what, figure, unit), fmt::format("{} {:.4g} {}", bound, limit, unit),
               isMet ? "met" : "MISSED");
}

}  // namespace Bench
