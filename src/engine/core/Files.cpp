/*
 * Reads whole files into memory and replaces files by way of a temporary sibling. The new bytes go
 * to the temporary, which takes the target's name only once all of them are written and synced.
 * Any earlier failure leaves the target untouched.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace Engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop drops what was written and goes
        // on; an interrupted call is repeated.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    const bool isReplaced =
        file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
    // Saved at once, because close and unlink may overwrite errno before the exception is built.
    const int error = errno;
    if (file >= 0) close(file);
    if (isReplaced) return;

    if (file >= 0) unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace Engine
