#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace AssetBuild {

/// A source is faulty. The message begins with the file and the line.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view message);
};

/// Both throw when they cannot do it. Writing makes the folders on the way.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

std::vector<std::string> SplitWords(std::string_view text);

/// The body of a tool's `main`: runs `work` on the arguments, of which `usage` names the fewest allowed, one to a word.
/// A failure is printed and becomes the exit code.
int RunTool(int argc, char** argv, std::string_view usage,
            const std::function<void(std::span<const std::string>)>& work);

}  // namespace AssetBuild
