/*
 * Holds what the asset tools share: whole-file reading and writing, splitting text into words, and
 * the frame around a tool's work. Failures travel as exceptions with the file's name in the
 * message. RunTool is where they end, as a line on the error stream and an exit code.
 */
#include "assets/common/Tool.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace AssetBuild {

SourceError::SourceError(const std::filesystem::path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

std::string ReadBytes(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Engine::ReadFile(file);
    if (!bytes) throw std::runtime_error(file.string() + ": the file is missing or cannot be read");
    return *std::move(bytes);
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    // A bare name such as a.png has an empty parent path. Made absolute first, it leads to the
    // working directory.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings a write error out before the check, since the stream's destructor would
    // drop it. A file that did not open fails here too.
    if (!(stream << bytes << std::flush)) throw std::runtime_error(file.string() + ": the file cannot be written");
}

// Splits at runs of white space, so no word is empty, and blank text gives no words.
std::vector<std::string> SplitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

int RunTool(int argc, char** argv, std::string_view usage,
            const std::function<void(std::span<const std::string>)>& work) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // A usage of two words asks for at least two arguments. Further ones are passed on to the
        // work.
        if (arguments.size() < SplitWords(usage).size()) {
            throw std::invalid_argument(fmt::format("Usage: {} {}", argv[0], usage));
        }
        work(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace AssetBuild
