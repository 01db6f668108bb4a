#include "Report.h"

#include <cstdio>
#include <exception>

#include <fmt/format.h>

namespace Bench {

void Report::Section(std::string_view title, const std::function<void(Report&)>& measure) {
    fmt::print("{}\n", title);
    try {
        measure(*this);
    } catch (const std::exception& error) {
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

void Report::PrintScore() const {
    fmt::print("{} of {} targets met\n", m_Met, m_Targets);
}

void Report::Add(std::string_view what, double figure, std::string_view bound, double limit, std::string_view unit,
                 bool isMet) {
    ++m_Targets;
    if (isMet) ++m_Met;
    fmt::print("  {:<52}{:>9.4g} {:<4} target: {:<18}{}\n", what, figure, unit,
               fmt::format("{} {:g} {}", bound, limit, unit), isMet ? "met" : "MISSED");
}

}  // namespace Bench
