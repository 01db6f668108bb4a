/*
 * Asks SDL for the program's and the user's folders and turns its C strings into paths, throwing
 * with SDL's own error text when there is none.
 */
#include "engine/device/Folders.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

std::filesystem::path TakePath(char* text, std::string_view what) {
    if (!text) throw std::runtime_error(fmt::format("{} cannot be found: {}", what, SDL_GetError()));
    // SDL hands over the buffer, and this frees it even if building the path throws. The parent of
    // "/a/b/" is "/a/b", so only the separator goes.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    // SDL ends a folder's path with a separator.
    return std::filesystem::path(text).parent_path();
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return TakePath(SDL_GetBasePath(), "The program's own folder");
}

std::filesystem::path UserDataFolder(const char* name) {
    return TakePath(SDL_GetPrefPath("", name), "A folder for the saves");
}

}  // namespace Engine
