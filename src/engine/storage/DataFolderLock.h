#pragma once

#include <filesystem>

namespace Engine {

/// Claims a data folder for one game. The system lets go of the claim however the process ends, and it keeps no
/// outside tool from reading the saves.
class DataFolderLock {
public:
    /// Makes the folder if it is missing. Throws `StorageError` when that fails or another game has it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_File = -1;
};

}  // namespace Engine
