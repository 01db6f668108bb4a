#pragma once

#include <string>
#include <string_view>

namespace Playtest {

/// The numbers from one to another, both included.
struct Range {
    double low;
    double high;

    bool Contains(double number) const { return low <= number && number <= high; }
};

/// The words of one line of a script, taken from left to right. Whatever does not fit throws `std::invalid_argument`.
class Arguments {
public:
    /// Drops the line's comment. The line must outlive this object.
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return m_Rest.empty(); }
    void ExpectEnd() const;

    /// Takes these words if they come next.
    bool Take(std::string_view words);

    /// The next word, or the next quoted text. `what` names it in the complaint when there is none.
    std::string Word(std::string_view what);
    /// All that is left, without the quotes around it if it has any.
    std::string Rest(std::string_view what);

    double Number(std::string_view what);
    /// A time that can be played: not negative.
    double Seconds();
    /// `LOW..HIGH`, or one number for both.
    Range NumberRange();

private:
    std::string_view Consume(size_t length, std::string_view what);

    std::string_view m_Rest;
};

}  // namespace Playtest
