#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentNode.h"

namespace Engine {

/// Where this run's content is: the authored files, and what the asset build has made of the art and the sounds.
class ContentFolder {
public:
    static ContentFolder& Get();

    ContentFolder(std::filesystem::path authored, std::filesystem::path built);

    const std::filesystem::path& Authored() const { return m_Authored; }
    const std::filesystem::path& Built() const { return m_Built; }

    /// The authored file `folder`/`name``extension`, if there is one. A name cannot lead out of its folder.
    std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                              std::string_view extension) const;
    /// The same among the built files.
    std::optional<std::filesystem::path> FindBuilt(std::string_view folder, std::string_view name,
                                                   std::string_view extension) const;

    /// Parses an authored YAML file. Throws `ContentError` when it is missing or malformed.
    ContentNode Parse(std::string_view relativePath) const;

    /// The YAML file `folder`/`name`.yaml, parsed once and kept for the run; null when there is none.
    const ContentNode* FindDocument(std::string_view folder, std::string_view name);

private:
    std::filesystem::path m_Authored;
    std::filesystem::path m_Built;
    std::map<std::string, ContentNode, std::less<>> m_Documents;
};

}  // namespace Engine
