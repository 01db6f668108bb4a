#pragma once

#include <functional>
#include <string_view>

namespace Bench {

/// Prints each figure beside its target, and keeps the score.
class Report {
public:
    /// Prints a heading over the figures that `measure` reports. If it throws, that counts as a missed target.
    void Section(std::string_view title, const std::function<void(Report&)>& measure);

    void Under(std::string_view what, double figure, double limit, std::string_view unit = {});
    void AtMost(std::string_view what, double figure, double limit, std::string_view unit = {});
    /// A figure that has no target of its own.
    void Note(std::string_view what, double figure, std::string_view unit) const;

    void PrintScore() const;

private:
    void Add(std::string_view what, double figure, std::string_view bound, double limit, std::string_view unit,
             bool isMet);

    int m_Targets = 0;
    int m_Met = 0;
};

}  // namespace Bench
