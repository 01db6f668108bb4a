#include "engine/graphics/Shader.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

namespace Engine {

std::unique_ptr<Shader> Shader::Load(std::string_view path) {
    const auto file = ContentFolder::Get().Find("shaders", path, ".frag");
    if (!file) return nullptr;
    std::optional<std::string> source = ReadFile(*file);
    if (!source) throw ContentError(file->string() + ": the file cannot be read");
    return std::make_unique<Shader>(file->string(), std::move(*source));
}

}  // namespace Engine
