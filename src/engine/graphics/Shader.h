#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/Asset.h"

namespace Engine {

/// Decides the colour of each pixel of a quad. The shader "spotlight" is the content file shaders/spotlight.frag:
/// GLSL ES 3.00, without a version line or a `main`, that defines `vec4 Shade()`. It may use
///
///     vec4 Painted()   what the plain shader would show: the texture times the quad's colour
///     vec2 uv          the texture coordinates
///     vec2 quadUv      the place in the quad, from (0, 0) at its bottom-left to (1, 1)
///     vec2 screenUv    the place on the screen, from (0, 0) at the bottom-left to (1, 1)
///
/// Colours are premultiplied by their alpha, so `Painted() * 0.5` is half as opaque. Its own uniforms are the
/// material's properties of the same names: a `float`, or a `vec2`, `vec3` or `vec4` for a vector.
class Shader final : public Asset {
public:
    /// Only a run with a display can tell that a shader does not compile.
    static std::unique_ptr<Shader> Load(std::string_view path);

    /// Messages call it `file`.
    Shader(std::string file, std::string source) : m_File(std::move(file)), m_Source(std::move(source)) {}

    const std::string& File() const { return m_File; }
    const std::string& Source() const { return m_Source; }

private:
    std::string m_File;
    std::string m_Source;
};

}  // namespace Engine
