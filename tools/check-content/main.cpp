#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "check-content/CheckContent.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;

/// A place below the working folder is shown from there, as an editor or a terminal would open it.
std::string Shown(std::string breach, const fs::path& here) {
    const std::string prefix = here.generic_string() + "/";
    if (breach.starts_with(prefix)) breach.erase(0, prefix.size());
    return breach;
}

}  // namespace

// Only a fault in declaring the options, or in printing, gets out of here, and it should end the program.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    Engine::HostOptions options = App::GameOptions();
    CLI::App line(
        "Loads all of a content folder as the game does, and refuses what breaks the rules the code relies on.",
        "check-content");
    line.add_option("--content", options.contentFolder, "Check this content instead of the game's own")
        ->type_name("DIR");
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return line.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }

    try {
        options.contentFolder = fs::weakly_canonical(options.contentFolder);
        const ContentCheck::Verdict verdict = ContentCheck::CheckContent(options);
        const fs::path here = fs::current_path();
        for (const std::string& breach : verdict.breaches) fmt::print("{}\n", Shown(breach, here));
        if (!verdict.breaches.empty()) {
            fmt::print(stderr, "check-content: {} breaches of the rules\n", verdict.breaches.size());
            return EXIT_FAILURE;
        }
        fmt::print("check-content: {} keeps every rule: {} data assets, {} scenes and blueprints\n",
                   Shown(options.contentFolder.string(), here), verdict.assets, verdict.trees);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "check-content: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
