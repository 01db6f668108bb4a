/*
 * Finds content files below two root folders and keeps parsed YAML documents for reuse. `Find` and
 * `FindBuilt` apply the same path checks to different roots and answer with nothing on failure,
 * while `Parse` throws. `FindDocument` joins the two: it checks that the file exists, parses it on
 * first use and afterwards answers from its map.
 */
#include "engine/content/ContentFolder.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Judges the path by its text alone. Any ".." step is refused, even in "a/../b", which would end
// up inside the folder again.
bool StaysInside(const fs::path& relative) {
    return relative.is_relative() && std::ranges::none_of(relative, [](const fs::path& step) { return step == ".."; });
}

std::optional<fs::path> FindBelow(const fs::path& folder, std::string_view name, std::string_view extension) {
    const fs::path relative = fmt::format("{}{}", name, extension);
    std::error_code error;
    // A second spelling of a name, such as ./Gold, would load a second copy of its asset.
    const bool isPlain = StaysInside(relative) && relative.native() == relative.lexically_normal().native();
    // With the error code, a failed file system query counts as "not found" instead of throwing.
    if (!isPlain || !fs::is_regular_file(folder / relative, error)) return std::nullopt;
    return folder / relative;
}

}  // namespace

ContentFolder& ContentFolder::Get() {
    return Runtime::Get<ContentFolder>();
}

ContentFolder::ContentFolder(fs::path authored, fs::path built)
    : m_Authored(std::move(authored)), m_Built(std::move(built)) {}

std::optional<fs::path> ContentFolder::Find(std::string_view folder, std::string_view name,
                                            std::string_view extension) const {
    return FindBelow(m_Authored / folder, name, extension);
}

std::optional<fs::path> ContentFolder::FindBuilt(std::string_view folder, std::string_view name,
                                                 std::string_view extension) const {
    return FindBelow(m_Built / folder, name, extension);
}

ContentNode ContentFolder::Parse(std::string_view relativePath) const {
    const std::string file = (m_Authored / relativePath).string();
    const std::optional<std::string> text = StaysInside(relativePath) ? ReadFile(file) : std::nullopt;
    if (!text) throw ContentError(file + ": the file is missing or cannot be read");
    return ContentNode::Parse(*text, file);
}

const ContentNode* ContentFolder::FindDocument(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}.yaml", folder, name);
    if (const auto known = m_Documents.find(path); known != m_Documents.end()) return &known->second;
    // Asking first turns a missing file into null, where `Parse` would throw. Only successes are
    // stored, so a missing file is looked for again next time, and a malformed one throws on each
    // call.
    if (!Find(folder, name, ".yaml")) return nullptr;
    // A `std::map` does not move its elements when it grows, so pointers handed out earlier stay
    // valid as more documents are added.
    return &m_Documents.emplace(path, Parse(path)).first->second;
}

}  // namespace Engine
