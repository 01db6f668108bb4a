#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/device/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneBehaviour.h"

namespace Engine {

class DrawList;
class SpriteRenderer;

/// Looks along its node's z axis, without perspective, at the sprite renderers of all scenes. The node's position is
/// the middle of the view. What the main camera sees lies on the screen behind the interface.
///
///     Camera: {fixedWidth: 1080, backgroundColor: "#F4E3C8"}
class Camera final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<Camera>& type);

    /// The first enabled camera in hierarchy order, or none.
    static Ref<Camera> Main();

    /// Always drawn opaque.
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }

    /// Half the height of the view on the screen, in world units. Setting it gives up a fixed width.
    float Size() const { return Screen::Size().y / PixelsPerUnit(Screen::Size()) / 2; }
    void SetSize(float size);
    /// Keeps the view this many world units wide, so that a taller screen shows more and not the same but larger.
    void SetFixedWidth(float width) { m_FixedWidth = width; }

    /// The layers whose nodes it sees.
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }

    /// In pixels of the screen, with z the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The line of sight through a pixel, from the plane in which the camera stands.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// While it has a target, it shows nothing on the screen.
    Ref<RenderTexture> TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(Ref<RenderTexture> target) { m_TargetTexture = target; }
    /// Draws the view into the target now. With drawing off, that is only the background.
    void Render();

    /// Adds what it sees, for a screen or a texture of this size.
    void Draw(DrawList& list, Vec2 viewSize);

    /// Early, so that the creation hooks of its scene already find it.
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }

private:
    struct Seen {
        const SpriteRenderer* renderer;
        int sortingOrder;
        size_t hierarchyOrder;
    };

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit(Vec2 viewSize) const;
    Mat4 WorldToView(Vec2 viewSize) const;
    void Gather(const SceneNode& node);

    Color m_BackgroundColor = Color::Black();
    float m_Size = ScreenSetup::kMinHeight / 2.0F;
    std::optional<float> m_FixedWidth;
    LayerMask m_CullingMask = LayerMask::All();
    Ref<RenderTexture> m_TargetTexture;
    /// Of no meaning outside `Draw`: it is kept for its memory.
    std::vector<Seen> m_Seen;
};

}  // namespace Engine
