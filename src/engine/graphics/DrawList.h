#pragma once

#include <array>
#include <cstdint>
#include <optional>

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
};

/// The quads of one frame, back to front, gathered into as few draw calls as their order allows. It knows nothing of
/// the graphics device, and keeps its memory from one frame to the next.
class DrawList {
public:
    /// Also resets the transform, the clip and the material.
    void Clear();

    /// From the space of the quads that follow to the pixels of the screen.
    void SetTransform(const Mat4& localToScreen);
    /// In pixels of the screen.
    void SetClip(const std::optional<Rect>& clip);
    /// None means the plain shader.
    void SetMaterial(const Material* material);

    void AddRect(const Rect& area, const Rect& uv, const Paint& paint);
    /// The corners go round a convex quad. Repeating one makes a triangle.
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Paint& paint);

    int QuadCount() const;
    int DrawCallCount() const;
};

}  // namespace Engine
