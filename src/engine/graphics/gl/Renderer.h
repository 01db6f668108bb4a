#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/Program.h"
#include "engine/graphics/gl/TextureCache.h"

namespace Engine {

/// Turns draw lists into OpenGL ES calls. It has the current context to itself.
class Renderer {
public:
    /// Such a driver samples every texture that a pixel could choose, which costs it far more than a draw call does.
    static bool IsDriverSoftware();

    /// With `mixTextures` a batch is one draw call; without, it is one for each run of quads with the same texture.
    explicit Renderer(bool mixTextures);

    /// Shows a screen of `screenSize` in `area` of the framebuffer, and black around it.
    void Draw(const DrawList& list, Vec2 screenSize, const Color& background, const Rect& area);
    Bitmap Capture(const DrawList& list, int width, int height, const Color& background);
    void Prepare(const Shader& shader) { ProgramFor(&shader, 0); }
    int64_t TextureBytes() const { return m_Textures.Bytes(); }

private:
    /// One shader's programs by their number of textures, each compiled when it is first needed.
    using Variants = std::array<std::optional<Program>, DrawList::kTexturesPerBatch + 1>;

    const Program& ProgramFor(const Shader* shader, int textureCount);
    void Upload(std::span<const DrawList::Quad> quads);
    void DrawBatch(const DrawList::Batch& batch, Vec2 screenSize);
    void DrawByTexture(const DrawList::Batch& batch, std::span<const DrawList::Quad> quads, Vec2 screenSize);

    bool m_MixTextures;
    GlObject m_VertexArray = GlObject::Make<glGenVertexArrays, glDeleteVertexArrays>();
    GlObject m_Vertices = GlObject::Make<glGenBuffers, glDeleteBuffers>();
    GlObject m_Indices = GlObject::Make<glGenBuffers, glDeleteBuffers>();
    size_t m_IndexedQuads = 0;
    TextureCache m_Textures;
    Variants m_PlainShader;
    AssetMap<Variants> m_Shaders;
};

}  // namespace Engine
