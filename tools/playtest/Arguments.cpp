/*
 * Cuts one script line into words and numbers from left to right. The constructor drops the
 * comment and the outer blanks; from then on m_Rest is the unread tail, which is empty or starts
 * at a word. Word and Rest get their text through Consume, which moves the tail on, and the number
 * readers build on Word. Text comes back as a copy with its quotes undone.
 */
#include "playtest/Arguments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Parse.h"

namespace Playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kRangeDots = "..";

bool IsBlank(char character) {
    return kBlanks.find(character) != std::string_view::npos;
}

// On blank text both searches give npos: the prefix is capped at the size, and npos + 1 wraps to
// 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool IsQuote(char character) {
    return character == '"' || character == '\'';
}

/// How long the quoted text at the start of `text` is, quotes included; 0 when there is none.
size_t QuotedLength(std::string_view text) {
    if (text.empty() || !IsQuote(text.front())) return 0;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == text.front()) return i + 1;
        if (text[i] == '\\' && text.front() == '"') ++i;
    }
    return 0;
}

/// Within double quotes a backslash escapes the next character; within single quotes nothing does.
std::string Unquoted(std::string_view text) {
    if (text.size() < 2 || !IsQuote(text.front()) || text.back() != text.front()) return std::string(text);
    std::string plain;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const bool isEscaped = text[i] == '\\' && text.front() == '"';
        if (isEscaped) ++i;
        plain += isEscaped && text[i] == 'n' ? '\n' : text[i];
    }
    return plain;
}

std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size();) {
        const bool beginsWord = i == 0 || IsBlank(line[i - 1]);
        // A # counts only where a word begins, so 'a#b' stays whole; one inside quoted text is
        // jumped over together with the quotes.
        if (beginsWord && line[i] == '#') return line.substr(0, i);
        // An apostrophe within a word opens nothing, but a double quote within a saved record does.
        i += beginsWord || line[i] == '"' ? std::max<size_t>(QuotedLength(line.substr(i)), 1) : 1;
    }
    return line;
}

}  // namespace

Arguments::Arguments(std::string_view line) : m_Rest(Trimmed(WithoutComment(line))) {}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) throw std::invalid_argument(fmt::format("'{}' is more than this verb takes", m_Rest));
}

bool Arguments::Take(std::string_view words) {
    // Works on a copy, so a partial match takes nothing: 'is not' against 'is hidden' agrees on
    // the first word, fails on the second and leaves this object as it was.
    Arguments ahead = *this;
    for (Arguments wanted(words); !wanted.AtEnd();) {
        if (ahead.AtEnd() || ahead.Word({}) != wanted.Word({})) return false;
    }
    *this = ahead;
    return true;
}

std::string Arguments::Word(std::string_view what) {
    const size_t quoted = QuotedLength(m_Rest);
    // The last word has no blank after it; npos then makes Consume take all that is left.
    return Unquoted(Consume(quoted > 0 ? quoted : m_Rest.find_first_of(kBlanks), what));
}

std::string Arguments::Rest(std::string_view what) {
    return Unquoted(Consume(m_Rest.size(), what));
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    if (const auto number = Engine::ParseNumber<double>(word); number && std::isfinite(*number)) return *number;
    throw std::invalid_argument(fmt::format("expected {}, found '{}'", what, word));
}

double Arguments::Seconds() {
    const double seconds = Number("seconds");
    if (seconds < 0) throw std::invalid_argument("the seconds are negative");
    return seconds;
}

Range Arguments::NumberRange() {
    const std::string word = Word("a number or LOW..HIGH");
    // In '2..5' the dots are at 1, so low reads '2' and high reads '5' from 3 on. Without dots the
    // whole word is both ends. A reversed range or a NaN fails the comparison.
    const size_t dots = word.find(kRangeDots);
    const auto low = Engine::ParseNumber<double>(word.substr(0, dots));
    const auto high =
        dots == std::string::npos ? low : Engine::ParseNumber<double>(word.substr(dots + kRangeDots.size()));
    if (low && high && *low <= *high) return {*low, *high};
    throw std::invalid_argument(fmt::format("expected a number or LOW..HIGH, found '{}'", word));
}

std::string_view Arguments::Consume(size_t length, std::string_view what) {
    if (AtEnd()) throw std::invalid_argument(fmt::format("expected {}, found the end of the line", what));
    const std::string_view taken = m_Rest.substr(0, length);
    // Advances by what was taken, not by length, which may be npos.
    m_Rest = Trimmed(m_Rest.substr(taken.size()));
    return taken;
}

}  // namespace Playtest
