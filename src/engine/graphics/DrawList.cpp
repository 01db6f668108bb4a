/*
 * Collects quads in drawing order, in batches that share a clip, a material and a limited set of
 * textures. Transform, clip, material and muting are state that holds for the quads added after it
 * is set. `AddQuad` places the corners, drops what cannot be seen, and lets `SlotFor` find or
 * begin a batch before it appends to the last one. `Quads` unpacks the result for reading.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

Rect BoxAround(const std::array<Vec2, 4>& points) {
    return Rect::Between(glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3])),
                         glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3])));
}

// In sixteenths of a mipmap level: a squeeze of 2 gives 16 and one of 4 gives 32, capped to fit
// the byte. 1 or less needs none.
uint8_t SharpeningFor(float squeeze) {
    constexpr float kStepsPerMipmap = 16;
    return squeeze > 1 ? static_cast<uint8_t>(std::min(RoundToInt(std::log2(squeeze) * kStepsPerMipmap), UINT8_MAX))
                       : 0;
}

}  // namespace

Rect DrawnQuad::Bounds() const {
    return BoxAround(corners);
}

// Resets the state as well, so that nothing set for the last list carries over.
void DrawList::Clear() {
    m_Quads.clear();
    m_Batches.clear();
    SetTransform(Mat4(1));
    SetClip(std::nullopt);
    SetMaterial(nullptr);
    SetMuted(false);
}

void DrawList::SetTransform(const Mat4& localToScreen) {
    // The z column is left out, since corners are flat and have no z to multiply it by.
    m_AxisX = localToScreen[0];
    m_AxisY = localToScreen[1];
    m_Origin = localToScreen[3];
}

void DrawList::AddRect(const Rect& area, const Rect& uv, const Paint& paint) {
    AddQuad(area.Corners(), uv.Corners(), paint);
}

void DrawList::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Paint& paint) {
    const Color::Bytes color = paint.color.ToBytes();
    // Returning before `SlotFor` keeps an invisible quad from beginning a batch or taking a
    // texture slot.
    if (color.back() == 0) return;

    const auto place = [&](int i) { return m_Origin + m_AxisX * corners[i].x + m_AxisY * corners[i].y; };
    const std::array placed{place(0), place(1), place(2), place(3)};
    if (m_Clip && m_Clip->Intersection(BoxAround(placed)).IsEmpty()) return;

    // Must come before the count below, as it may begin the batch that the quad belongs to.
    const uint8_t slot = SlotFor(paint.texture);
    const Muting muting = !m_IsMuted ? Muting::None : paint.isGlossy ? Muting::GreyAndMatt : Muting::Grey;
    const uint8_t sharpening = SharpeningFor(paint.squeeze);
    const auto vertex = [&](int i) { return Vertex{placed[i], uvs[i], color, slot, paint.edge, muting, sharpening}; };
    m_Quads.push_back({vertex(0), vertex(1), vertex(2), vertex(3)});
    ++m_Batches.back().quadCount;
}

uint8_t DrawList::SlotFor(const Texture* texture) {
    const auto beginBatch = [this] {
        m_Batches.push_back({.firstQuad = QuadCount(), .clip = m_Clip, .material = m_Material});
    };
    // State is compared here and not in the setters, so a clip set and taken back with nothing
    // drawn between does not split a batch.
    if (m_Batches.empty() || m_Batches.back().material != m_Material || m_Batches.back().clip != m_Clip) beginBatch();
    // Needs no slot, so it fits even a batch whose textures are full.
    if (!texture) return kNoTexture;

    for (int slot = 0; slot < m_Batches.back().textureCount; ++slot) {
        if (m_Batches.back().textures[slot] == texture) return static_cast<uint8_t>(slot);
    }
    // The new batch has no textures yet, so this one gets slot 0.
    if (m_Batches.back().textureCount == kTexturesPerBatch) beginBatch();
    Batch& batch = m_Batches.back();
    batch.textures[batch.textureCount] = texture;
    return static_cast<uint8_t>(batch.textureCount++);
}

std::vector<DrawnQuad> DrawList::Quads() const {
    std::vector<DrawnQuad> quads;
    for (const Batch& batch : m_Batches) {
        for (const auto& [a, b, c, d] : PackedQuads().subspan(batch.firstQuad, batch.quadCount)) {
            // The first vertex speaks for all four, which differ just in position and uv.
            // Sharpening is not given back, and both kinds of muting read as muted.
            quads.push_back({
                .corners = {a.position, b.position, c.position, d.position},
                .uvs = {a.uv, b.uv, c.uv, d.uv},
                .paint = {a.slot == kNoTexture ? nullptr : batch.textures[a.slot], Color::FromBytes(a.color), a.edge},
                .clip = batch.clip,
                .material = batch.material,
                .isMuted = a.muting != Muting::None,
            });
        }
    }
    return quads;
}

}  // namespace Engine
