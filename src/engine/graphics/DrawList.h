#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class Material;
class Texture;

/// What a quad is filled with.
struct Paint {
    /// None means plain white.
    const Texture* texture = nullptr;
    Color color = Color::White();
    /// 0 for a picture. Anything else makes the texture a distance field, whose shape is all that lies above this
    /// value.
    uint8_t edge = 0;
    /// Whether its highlights are only shine, as on a button, and not detail, as in an icon.
    bool isGlossy = false;
    /// How many times more it is shrunk, along one axis, than the quads that it has to match. It is drawn as sharp as
    /// they are, where the device would blur it along both axes.
    float squeeze = 1;
};

/// A quad as it will be drawn, in pixels of the screen. The channels of its colour have been rounded to bytes.
struct DrawnQuad {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;
    Paint paint;
    std::optional<Rect> clip;
    const Material* material = nullptr;
    bool isMuted = false;

    /// The upright box around the corners.
    Rect Bounds() const;
};

/// The quads of one frame, back to front, gathered into as few draw calls as their order allows. It knows nothing of
/// the graphics device, and keeps its memory from one frame to the next. Its textures and materials must last until it
/// has been drawn. Quads that are fully transparent or wholly outside the clip are left out.
class DrawList {
public:
    static constexpr int kTexturesPerBatch = 8;
    static constexpr uint8_t kNoTexture = 255;

    /// The plain shader knows these by their numbers.
    enum class Muting : uint8_t { None, Grey, GreyAndMatt };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color::Bytes color;
        /// Which of its batch's textures it shows, or `kNoTexture`.
        uint8_t slot;
        uint8_t edge;
        Muting muting;
        /// How many mipmaps larger than the device's own choice its texture is read from, in sixteenths.
        uint8_t sharpening;
    };
    using Quad = std::array<Vertex, 4>;

    /// A run of quads that one draw call can show.
    struct Batch {
        int firstQuad = 0;
        int quadCount = 0;
        std::optional<Rect> clip;
        const Material* material = nullptr;
        std::array<const Texture*, kTexturesPerBatch> textures{};
        int textureCount = 0;
    };

    /// Also resets the transform, the clip, the material and the muting.
    void Clear();

    /// From the space of the quads that follow to the pixels of the screen.
    void SetTransform(const Mat4& localToScreen);
    /// In pixels of the screen.
    void SetClip(const std::optional<Rect>& clip) { m_Clip = clip; }
    /// None means the plain shader.
    void SetMaterial(const Material* material) { m_Material = material; }
    /// Muted quads are drawn in warm greys, and glossy ones without their shine. It costs no draw call.
    void SetMuted(bool isMuted) { m_IsMuted = isMuted; }

    /// The corners of its quad are bottom-left, top-left, top-right, bottom-right.
    void AddRect(const Rect& area, const Rect& uv, const Paint& paint);
    /// The corners go round a convex quad. Repeating one makes a triangle.
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Paint& paint);

    int QuadCount() const { return static_cast<int>(m_Quads.size()); }
    int DrawCallCount() const { return static_cast<int>(m_Batches.size()); }

    std::span<const Quad> PackedQuads() const { return m_Quads; }
    std::span<const Batch> Batches() const { return m_Batches; }
    /// All quads, back to front, in a form that is easier to look at than to draw.
    std::vector<DrawnQuad> Quads() const;

private:
    /// Makes the last batch one that can take a quad with this texture, and gives the texture's slot in it.
    uint8_t SlotFor(const Texture* texture);

    std::vector<Quad> m_Quads;
    std::vector<Batch> m_Batches;
    Vec2 m_AxisX{1, 0};
    Vec2 m_AxisY{0, 1};
    Vec2 m_Origin{0};
    std::optional<Rect> m_Clip;
    const Material* m_Material = nullptr;
    bool m_IsMuted = false;
};

}  // namespace Engine
