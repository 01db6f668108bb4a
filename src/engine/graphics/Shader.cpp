/*
 * Loads a shader's source from the content folder, giving null when there is no such file and
 * throwing when it cannot be read.
 */
#include "engine/graphics/Shader.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/graphics/Display.h"

namespace Engine {

std::unique_ptr<Shader> Shader::Load(std::string_view path) {
    const auto file = ContentFolder::Get().Find("shaders", path, ".frag");
    if (!file) return nullptr;
    std::optional<std::string> source = ReadFile(*file);
    if (!source) throw ContentError(file->string() + ": the file cannot be read");

    auto shader = std::make_unique<Shader>(file->string(), std::move(*source));
    // Without an attached display this step is skipped, and the shader only carries its source.
    if (Display* display = Display::Attached()) display->Prepare(*shader);
    return shader;
}

}  // namespace Engine
