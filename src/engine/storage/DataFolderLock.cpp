/*
 * Claims a folder by holding an exclusive flock on a file inside it, from a constructor that
 * either takes the lock or throws until the destructor closes the file.
 */
#include "engine/storage/DataFolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/StorageError.h"

namespace Engine {
namespace {

[[noreturn]] void FailUnusable(const std::filesystem::path& folder, std::error_code error) {
    throw StorageError(fmt::format("The data folder {} cannot be used: {}", folder.string(), error.message()));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) FailUnusable(folder, error);

    m_File = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_File >= 0 && flock(m_File, LOCK_EX | LOCK_NB) == 0) return;

    // Copied before close, which may overwrite errno.
    error.assign(errno, std::generic_category());
    // A constructor that throws gets no destructor call, so the file is closed here.
    if (m_File >= 0) close(m_File);
    // With LOCK_NB, this error means that the lock is held elsewhere.
    if (error != std::errc::operation_would_block) FailUnusable(folder, error);
    throw StorageError(fmt::format("The game is already running on the saves in {}. Close it first.", folder.string()));
}

DataFolderLock::~DataFolderLock() {
    close(m_File);
}

}  // namespace Engine
