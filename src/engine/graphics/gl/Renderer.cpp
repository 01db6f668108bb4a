/*
 * Draws a whole list from one vertex buffer, filled once per `Draw`, in which each batch is a
 * range of quads. The constructor binds the vertex array and both buffers and leaves them bound,
 * and `Upload` and the draw calls rely on that. For each batch `Draw` sets the clip, and
 * `DrawBatch` binds the textures, picks the program for their number and issues the call.
 * `DrawByTexture` first splits the batch into runs, and `Capture` sends the same path into an
 * offscreen framebuffer.
 */
#include "engine/graphics/gl/Renderer.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ScopeExit.h"

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr GLuint kQuadCorners = std::tuple_size_v<DrawList::Quad>;
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// GL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's API demands it.
}

void DescribeAttribute(Program::Attribute attribute, int count, GLenum type, bool isNormalized, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, isNormalized, sizeof(Vertex), BufferOffset(offset));
}

/// Calls `glViewport` or `glScissor`. Edges are rounded, not sizes, so that areas which touch still do.
void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    // An area from 10.4 to 20.6 becomes 10 to 21, and a neighbour that starts at 20.6 starts at 21
    // too. Rounding the width of 10.2 to 10 instead would leave column 20 uncovered.
    const Rect whole = Rect::Between(glm::round(area.Min()), glm::round(area.Max()));
    set(ToInt(whole.x), ToInt(whole.y), ToInt(whole.width), ToInt(whole.height));
}

void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FlipRows(Bitmap& bitmap) {
    const auto row = [&bitmap](int y) { return bitmap.bytes.data() + y * bitmap.RowSize(); };
    // With an odd height the middle row stays: of 5 rows, 0 changes places with 4 and 1 with 3.
    for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

}  // namespace

bool Renderer::IsDriverSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = name ? name : "";
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

Renderer::Renderer(bool mixTextures) : m_MixTextures(mixTextures) {
    // The vertex array has to be bound first, because it records the index buffer and the
    // attributes. Each attribute also remembers the vertex buffer bound at that moment; `Upload`
    // refills that same buffer, so this is needed once.
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    DescribeAttribute(Program::kPosition, 2, GL_FLOAT, false, offsetof(Vertex, position));
    DescribeAttribute(Program::kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    DescribeAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // The two bytes go to the shader as one pair, so they must be neighbours in this order.
    static_assert(offsetof(Vertex, edge) == offsetof(Vertex, slot) + 1);
    DescribeAttribute(Program::kSlotAndEdge, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slot));
    static_assert(offsetof(Vertex, sharpening) == offsetof(Vertex, muting) + 1);
    DescribeAttribute(Program::kMutingAndSharpening, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, muting));

    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha, so the source counts in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A driver that cannot run the plain shader should say so at launch.
    ProgramFor(nullptr, 1);
}

void Renderer::Draw(const DrawList& list, Vec2 screenSize, const Color& background, const Rect& area) {
    m_Textures.FreeUnused();
    ForgetDestroyedAssets(m_Shaders);

    glDisable(GL_SCISSOR_TEST);
    // Clearing heeds the scissor but not the viewport. With the scissor off, black reaches the
    // whole framebuffer; once it is set, `background` stays within `area`.
    ClearTo(Color::Black());
    glEnable(GL_SCISSOR_TEST);
    SetBox(glScissor, area);
    SetBox(glViewport, area);
    ClearTo(background);

    Upload(list.PackedQuads());
    const Rect screen = Rect::Between(Vec2(0), screenSize);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect clip = screen.Intersection(batch.clip.value_or(screen));
        // The clip is in screen units and the scissor in framebuffer pixels. On a screen 200 wide
        // shown in an area 400 wide from x = 50, a clip from 50 to 100 becomes 150 to 250.
        SetBox(glScissor, Rect::Between(area.PointAt(clip.Min() / screenSize), area.PointAt(clip.Max() / screenSize)));
        if (m_MixTextures) {
            DrawBatch(batch, screenSize);
        } else {
            DrawByTexture(batch, list.PackedQuads(), screenSize);
        }
    }
}

Bitmap Renderer::Capture(const DrawList& list, int width, int height, const Color& background) {
    const auto pixels = GlObject::Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);

    const auto framebuffer = GlObject::Make<glGenFramebuffers, glDeleteFramebuffers>();
    // Declared after the framebuffer, so it runs before that is deleted, also when an exception
    // leaves this function.
    const ScopeExit backToWindow([] { glBindFramebuffer(GL_FRAMEBUFFER, 0); });
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw {} x {} pixels", width, height));
    }

    const Vec2 size(width, height);
    Draw(list, size, background, Rect::Between(Vec2(0), size));

    Bitmap bitmap{width, height, Bitmap::Format::Rgba};
    bitmap.bytes.resize(bitmap.RowSize() * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // GL reads from the bottom row up, while a bitmap starts at its top row.
    FlipRows(bitmap);
    return bitmap;
}

const Program& Renderer::ProgramFor(const Shader* shader, int textureCount) {
    // `at` throws for more textures than a batch can have. If compiling throws, the entry stays
    // empty and the next call tries again.
    std::optional<Program>& program = (shader ? m_Shaders[shader] : m_PlainShader).at(textureCount);
    if (!program) program.emplace(shader, textureCount);
    return *program;
}

void Renderer::Upload(std::span<const DrawList::Quad> quads) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= m_IndexedQuads) return;

    // Every quad has the same index pattern, so the indices are rewritten only when a list
    // outgrows them. Going up to a power of two makes that rare: 9 quads make room for 16.
    m_IndexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < m_IndexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices) indices.push_back(quad * kQuadCorners + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::DrawBatch(const DrawList::Batch& batch, Vec2 screenSize) {
    for (int slot = 0; slot < batch.textureCount; ++slot) m_Textures.Bind(*batch.textures[slot], slot);
    const Shader* shader = batch.material ? batch.material->GetShader().Get() : nullptr;
    ProgramFor(shader, batch.textureCount).Use(screenSize, batch.material);
    // A quad takes 6 indices of 4 bytes, so a batch that starts at quad 3 starts at byte 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kQuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstQuad * sizeof(kQuadIndices)));
}

void Renderer::DrawByTexture(const DrawList::Batch& batch, std::span<const DrawList::Quad> quads, Vec2 screenSize) {
    const int end = batch.firstQuad + batch.quadCount;
    for (int next = batch.firstQuad; next < end;) {
        DrawList::Batch run{.firstQuad = next, .material = batch.material};
        // A quad's first corner speaks for all four. Slots 0, 0, 1, 0 make three draws of 2, 1 and
        // 1 quads, since merging the outer ones would change what covers what. The vertices keep
        // their slot numbers, which works because the program for one texture shows it for any
        // slot.
        const uint8_t slot = quads[next].front().slot;
        while (next < end && quads[next].front().slot == slot) ++next;
        run.quadCount = next - run.firstQuad;
        if (slot != DrawList::kNoTexture) run.textures[run.textureCount++] = batch.textures[slot];
        DrawBatch(run, screenSize);
    }
}

}  // namespace Engine
