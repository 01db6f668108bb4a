/*
 * Parses a script into commands, then plays them in order against a session and checks the log
 * between them. Both stages do their work inside At, which puts the line's place in front of the
 * complaint.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "playtest/Session.h"

namespace Playtest {
namespace {

template <class Work>
void At(const std::string& place, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

void RejectErrors(Session& session, const std::string& cause) {
    if (const auto error = session.Log().FirstError()) {
        throw std::runtime_error(fmt::format("{}: unexpected in the log: {}", cause, *error));
    }
}

}  // namespace

Script::Script(const std::filesystem::path& file) : m_File(file.string()) {
    std::ifstream input(file);
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        Arguments arguments(text);
        if (arguments.AtEnd()) continue;

        const std::string place = fmt::format("{}:{}", m_File, number);
        At(place, [&] {
            const Verb& verb = TakeVerb(arguments);
            // The next getline overwrites text, so a command must not keep a view into it.
            m_Lines.push_back({place, verb.kind, verb.read(arguments)});
            arguments.ExpectEnd();
        });
    }
    // A missing file never reaches its end, while an empty one does and gives a script without
    // lines.
    if (!input.eof()) throw std::runtime_error(m_File + ": the script is missing or cannot be read");
}

bool Script::TakesScreenshots() const {
    return std::ranges::count(m_Lines, VerbKind::Screenshot, &Line::kind) > 0;
}

void Script::Play(Session& session) const {
    std::string cause = m_File + ": at launch";
    for (const Line& line : m_Lines) {
        if (line.kind != VerbKind::Expectation) {
            RejectErrors(session, cause);
            cause = line.place;
        }
        At(line.place, [&] { line.command(session); });
    }
    RejectErrors(session, cause);
}

}  // namespace Playtest
