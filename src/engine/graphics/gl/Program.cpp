/*
 * Builds OpenGL ES programs from a fixed vertex shader, a fragment prelude and the text of a
 * content shader, or a plain one-line shader where there is none. The constructor compiles and
 * links, ties the samplers to texture units and records the shader's own uniforms, so that `Use`
 * can fill them from a material without looking up names. Both need the context to be current, and
 * both leave the program in use.
 */
#include "engine/graphics/gl/Program.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"

namespace Engine {
namespace {

// The locations have to match `Program::Attribute`. In an indexed draw `gl_VertexID` is the index,
// so with four vertices to a quad its remainder by 4 is the corner: 0 to 3 give `quadUv` (0, 0),
// (0, 1), (1, 1) and (1, 0). Colour is multiplied by its alpha because the blending expects that.
// A sharpening of 8 gives a bias of -0.5 - 8 / 16 = -1, one whole mipmap larger.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 slotAndEdge;
layout(location = 4) in vec2 mutingAndSharpening;
uniform vec2 engineScreenSize;
out vec2 uv;
out vec2 quadUv;
out vec2 screenUv;
flat out vec4 engineColor;
flat out int engineSlot;
flat out float engineEdge;
flat out int engineMuting;
flat out float engineBias;

void main() {
    uv = cornerUv;
    int corner = gl_VertexID % 4;
    quadUv = vec2(corner >= 2, corner == 1 || corner == 2);
    screenUv = position / engineScreenSize;
    engineColor = vec4(color.rgb * color.a, color.a);
    engineSlot = int(slotAndEdge.x);
    engineEdge = slotAndEdge.y / 255.0;
    engineMuting = int(mutingAndSharpening.x);
    // Leaning towards the larger mipmap keeps shrunken art crisp.
    engineBias = -0.5 - mutingAndSharpening.y / 16.0;
    gl_Position = vec4(screenUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Follows the definitions of ENGINE_SAMPLERS and ENGINE_CHOICES, and comes before the shader's own text.
constexpr std::string_view kPrelude = R"(
precision highp float;
in vec2 uv;
in vec2 quadUv;
in vec2 screenUv;
flat in vec4 engineColor;
flat in int engineSlot;
flat in float engineEdge;
flat in int engineMuting;
flat in float engineBias;
out vec4 engineOutput;
ENGINE_SAMPLERS

vec4 engineSample() {
    // Textures are stored from their top row.
    vec2 at = vec2(uv.x, 1.0 - uv.y);
    ENGINE_CHOICES
    return vec4(1.0);
}

vec4 engineMute(vec4 color) {
    const vec3 luminance = vec3(0.299, 0.587, 0.114);
    const vec3 darkest = vec3(0.22, 0.15, 0.12);
    const vec3 lightest = vec3(1.0, 0.98, 0.95);
    // Darker than the face of any button where its gloss lies, so that the two come out the same.
    const float brightestMatt = 0.54;
    float grey = dot(color.rgb, luminance);
    if (engineMuting == 2) grey = min(grey, brightestMatt * color.a);
    return vec4(darkest * color.a + (lightest - darkest) * grey, color.a);
}

vec4 Painted() {
    vec4 texel = engineSample();
    float changePerPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-5);
    float coverage = clamp((texel.a - engineEdge) / changePerPixel + 0.5, 0.0, 1.0);
    vec4 color = engineColor * (engineEdge > 0.0 ? vec4(coverage) : texel);
    return engineMuting > 0 ? engineMute(color) : color;
}

vec4 Shade();
void main() { engineOutput = Shade(); }
#line 1
)";

// With an edge of 0, `Painted` multiplies texel and colour. Above 0 it reads the texel's alpha as
// a distance field and fades over about one pixel, where an alpha equal to the edge gives a
// coverage of 0.5.
constexpr std::string_view kPlainShader = "vec4 Shade() { return Painted(); }";
constexpr const char* kScreenSize = "engineScreenSize";
// `FindProperties` passes over uniforms whose names begin so, which means that a content shader
// gets no property for such a name.
constexpr std::string_view kEnginePrefix = "engine";
constexpr std::array<GLenum, 4> kPropertyTypes{GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
constexpr size_t kMaxTextLength = 1024;

std::string SamplerName(int slot) {
    return fmt::format("engineTexture{}", slot);
}

// The language cannot index samplers with a variable, so the choice is spelled out.
std::string FragmentSource(const Shader* shader, int textureCount) {
    std::string samplers;
    std::string choices;
    for (int slot = 0; slot < textureCount; ++slot) {
        samplers += fmt::format(" uniform mediump sampler2D {};", SamplerName(slot));
        // The first limit above the slot wins. With two textures the tests are `engineSlot < 1`
        // and `engineSlot < DrawList::kTexturesPerBatch`, so the second texture takes the higher
        // slots too. With no texture there are no tests, and the prelude's white is left.
        const int limit = slot + 1 < textureCount ? slot + 1 : DrawList::kTexturesPerBatch;
        choices += fmt::format(" if (engineSlot < {}) return texture({}, at, engineBias);", limit, SamplerName(slot));
    }
    return fmt::format("#version 300 es\n#define ENGINE_SAMPLERS{}\n#define ENGINE_CHOICES{}{}{}\n", samplers, choices,
                       kPrelude, shader ? shader->Source() : kPlainShader);
}

/// Drivers write a place as "0:12" or as "0(12)". A fault without one, such as a missing `Shade`, goes to line 1.
int LineOf(const std::string& complaint) {
    int line = 1;
    if (const size_t place = complaint.find('0'); place != std::string::npos) {
        // "ERROR: 0:12: ..." gives 12: the 0, one `:` or `(`, then a number, kept to nine digits
        // so that it fits an `int`. If nothing matches, `line` stays 1.
        std::sscanf(&complaint[place], "0%*1[:(]%9d", &line);
    }
    return line;
}

template <auto GetStatus, auto GetLog>
void RequireSuccess(GLuint object, GLenum step, const Shader* shader) {
    GLint hasSucceeded = GL_FALSE;
    GetStatus(object, step, &hasSucceeded);
    if (hasSucceeded) return;

    std::array<char, kMaxTextLength> log{};
    GetLog(object, log.size(), nullptr, log.data());
    std::string complaint = log.data();
    complaint.erase(complaint.find_last_not_of('\n') + 1);
    if (!shader) throw DisplayError("The graphics driver cannot compile the game's shader: " + complaint);
    throw ContentError(fmt::format("{}:{}: {}", shader->File(), LineOf(complaint), complaint));
}

GlObject Compile(GLenum stage, const char* source, const Shader* shader) {
    // Owned from the start, so that the shader object is deleted when `RequireSuccess` throws.
    GlObject compiled(glCreateShader(stage), glDeleteShader);
    glShaderSource(compiled, 1, &source, nullptr);
    glCompileShader(compiled);
    RequireSuccess<glGetShaderiv, glGetShaderInfoLog>(compiled, GL_COMPILE_STATUS, shader);
    return compiled;
}

}  // namespace

Program::Program(const Shader* shader, int textureCount) : m_Program(glCreateProgram(), glDeleteProgram) {
    // The compiled shader is a temporary that is deleted at the end of this statement, but GL
    // keeps an attached shader until its program lets go of it, so the link still finds it.
    glAttachShader(m_Program, Compile(GL_VERTEX_SHADER, kVertexShader, nullptr));
    glAttachShader(m_Program, Compile(GL_FRAGMENT_SHADER, FragmentSource(shader, textureCount).c_str(), shader));
    glLinkProgram(m_Program);
    RequireSuccess<glGetProgramiv, glGetProgramInfoLog>(m_Program, GL_LINK_STATUS, shader);

    glUseProgram(m_Program);
    // `glUniform1i` writes to the program in use, hence the call above. A sampler that the driver
    // has dropped has location -1, which GL ignores.
    for (int slot = 0; slot < textureCount; ++slot) {
        glUniform1i(glGetUniformLocation(m_Program, SamplerName(slot).c_str()), slot);
    }
    m_ScreenSizeLocation = glGetUniformLocation(m_Program, kScreenSize);
    if (shader) FindProperties(*shader);
}

void Program::FindProperties(const Shader& shader) {
    GLint count = 0;
    // A uniform that is declared but has no effect may not be active. It then gets neither a
    // property nor a complaint.
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, kMaxTextLength> name{};
        GLint arrayLength = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, index, name.size(), nullptr, &arrayLength, &type, name.data());
        if (std::string_view(name.data()).starts_with(kEnginePrefix)) continue;
        if (arrayLength != 1 || std::ranges::find(kPropertyTypes, type) == kPropertyTypes.end()) {
            throw ContentError(fmt::format("{}:1: the uniform '{}' must be one float, vec2, vec3 or vec4",
                                           shader.File(), name.data()));
        }
        m_Properties.push_back(
            {Material::PropertyToId(name.data()), glGetUniformLocation(m_Program, name.data()), type});
    }
}

void Program::Use(Vec2 screenSize, const Material* material) const {
    glUseProgram(m_Program);
    glUniform2f(m_ScreenSizeLocation, screenSize.x, screenSize.y);
    if (!material) return;

    // A program keeps its uniforms between uses and several materials may share it, so all of them
    // are set again each time.
    for (const auto& [id, location, type] : m_Properties) {
        const Vec4 vector = material->GetVector(id);
        switch (type) {
            case GL_FLOAT: glUniform1f(location, material->GetFloat(id)); break;
            case GL_FLOAT_VEC2: glUniform2f(location, vector.x, vector.y); break;
            case GL_FLOAT_VEC3: glUniform3f(location, vector.x, vector.y, vector.z); break;
            case GL_FLOAT_VEC4: glUniform4f(location, vector.x, vector.y, vector.z, vector.w); break;
            default: break;
        }
    }
}

}  // namespace Engine
