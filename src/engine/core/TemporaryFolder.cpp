/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with all its
 * contents on destruction.
 */
#include "engine/core/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "demitasse-XXXXXX";
    // `mkdtemp` replaces the X's in place, so afterwards `pattern` is the path of the folder it
    // made.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

void TemporaryFolder::Write(const fs::path& relativePath, std::string_view bytes) const {
    fs::create_directories((m_Path / relativePath).parent_path());
    std::ofstream(m_Path / relativePath, std::ios::binary) << bytes;
}

}  // namespace Engine
