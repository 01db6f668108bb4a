/*
 * Binds the shared command-line options to variables that the caller owns, then parses and runs
 * the program inside one try block that turns failures into exit codes. The bound variables must
 * still exist when Run is called, since parsing writes to them.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace App {
namespace {

constexpr int kUsageError = 2;
constexpr int kLongestSide = 8192;

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description,
                         const std::string& defaultDataFolder, Engine::HostOptions& options)
    : CLI::App(description, program) {
    set_version_flag("--version", fmt::format("{} {}", program, options.version));
    add_option("--data-dir", options.dataFolder, "Keep the saves here instead of in " + defaultDataFolder)
        ->type_name("DIR");
    add_option("--content", options.contentFolder, "Play this content instead of the game's own")->type_name("DIR");
}

void CommandLine::AddSize(const std::string& name, std::optional<glm::ivec2>& size, const std::string& description) {
    const auto read = [name, &size](const std::string& text) {
        // Text that is no pair becomes 0x0 and fails the same test as a side of 0. 540x960 passes;
        // 8193x100 does not.
        const auto [width, height] = Engine::ParsePair<int>(text, 'x').value_or(std::pair(0, 0));
        if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
            throw CLI::ValidationError(
                name, fmt::format("expected a size such as 540x960, up to {} a side, found '{}'", kLongestSide, text));
        }
        size.emplace(width, height);
    };
    add_option_function<std::string>(name, read, description)->type_name("WxH");
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& program) {
    try {
        parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // ParseError has to be caught ahead of std::exception, from which it derives. --help and
        // --version also arrive here, with an exit code of 0; a bad argument gives 2.
        return exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    } catch (const std::exception& error) {
        Engine::Log::Print(Engine::LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace App
