#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    /// Writes a file below the folder, making the folders on the way.
    void Write(const std::filesystem::path& relativePath, std::string_view bytes) const;

private:
    std::filesystem::path m_Path;
};

}  // namespace Engine
