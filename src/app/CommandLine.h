#pragma once

#include <functional>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/host/Host.h"

namespace App {

/// What the programs that run the game have in common: --help, --version, --data-dir and --content, and how they fail.
class CommandLine : public CLI::App {
public:
    /// Parsing writes the folders into `options`. `defaultDataFolder` says in words where saves go otherwise.
    CommandLine(const std::string& program, const std::string& description, const std::string& defaultDataFolder,
                Engine::HostOptions& options);

    /// Adds an option whose value is a size in pixels, such as 540x960.
    void AddSize(const std::string& name, std::optional<glm::ivec2>& size, const std::string& description);

    /// Parses the arguments, runs `program` and gives the exit code. A failure becomes one line on standard error.
    int Run(int argc, char** argv, const std::function<void()>& program);
};

}  // namespace App
