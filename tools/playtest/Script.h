#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/Verbs.h"

namespace Playtest {

/// A script file, read and checked whole before any of it is played. Every failure is a `std::runtime_error` whose
/// message begins with the file and the line.
class Script {
public:
    explicit Script(const std::filesystem::path& file);

    bool TakesScreenshots() const;

    /// An error in the log fails the script unless one of the expectations right after its cause takes it.
    void Play(Session& session) const;

private:
    struct Line {
        std::string place;
        VerbKind kind;
        Command command;
    };

    std::string m_File;
    std::vector<Line> m_Lines;
};

}  // namespace Playtest
