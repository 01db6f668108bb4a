#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

/// Looks along its node's z axis at the sprite renderers of all scenes. The node's position is the middle of the view.
/// What the main camera sees lies on the screen behind the interface.
///
///     Camera: {fixedWidth: 1080, backgroundColor: "#F4E3C8"}
///     Camera: {orthographic: false, fieldOfView: 40}
///
/// With perspective, a sprite is drawn flat at the depth of its node, as large as that depth makes it, and one whose
/// node is not in front of the camera is not drawn.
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

    /// Without it, things look smaller the farther away they are.
    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// With perspective, the angle in degrees between the lines of sight through the bottom and the top of the view.
    float FieldOfView() const { return m_FieldOfView; }
    /// Throws `std::invalid_argument` unless it is more than 0 and less than 180.
    void SetFieldOfView(float degrees);
    /// The width of the view over its height, which is that of the screen.
    float Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

    /// The direction in which it looks.
    Vec3 Forward() const { return GetTransform().Forward(); }

    /// The layers whose nodes it sees.
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }

    /// Beyond its distance in world units, a node of a layer is not drawn; 0 sets no limit. Each layer has one.
    const std::array<float, LayerMask::kLayerCount>& LayerCullDistances() const { return m_LayerCullDistances; }
    /// Layers after the given distances get 0. Throws `std::invalid_argument` for more distances than layers.
    void SetLayerCullDistances(std::span<const float> distances);
    /// Whether those distances are measured straight from the camera, rather than along its line of sight.
    bool LayerCullSpherical() const { return m_LayerCullSpherical; }
    void SetLayerCullSpherical(bool spherical) { m_LayerCullSpherical = spherical; }

    /// In pixels of the screen, with z the distance in front of the camera. With perspective, a point in the plane in
    /// which the camera stands has no place on the screen, and its x and y are infinite or not a number.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The same with x and y as fractions of the view, from 0 at its bottom-left to 1 at its top-right.
    Vec3 WorldToViewportPoint(const Vec3& world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
    static Vec3 ViewportToScreenPoint(const Vec3& viewport) { return {Vec2(viewport) * Screen::Size(), viewport.z}; }
    static Vec3 ScreenToViewportPoint(const Vec3& screen) { return {Vec2(screen) / Screen::Size(), screen.z}; }
    /// The line of sight through a pixel, from the plane in which the camera stands, or with perspective from the
    /// camera itself.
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
        SpriteRenderer* renderer;
        int sortingOrder;
        size_t hierarchyOrder;
    };

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit(Vec2 viewSize) const;
    /// With perspective, at this distance in front of the camera.
    float PixelsPerUnit(Vec2 viewSize, float depth) const;
    Mat4 WorldToCamera() const;
    /// Without perspective. With it, the view of the plane at this distance in front of the camera.
    Mat4 CameraToView(Vec2 viewSize, float depth = 1) const;
    Mat4 WorldToView(Vec2 viewSize, float depth = 1) const { return CameraToView(viewSize, depth) * WorldToCamera(); }
    Vec3 WorldToView(const Vec3& world, Vec2 viewSize) const;
    /// Whether a node at this place before the camera is left out by its layer's distance or by being behind.
    bool Culls(const Vec3& inCamera, int layer) const;
    void Gather(const SceneNode& node);

    Color m_BackgroundColor = Color::Black();
    float m_Size = ScreenSetup::kMinHeight / 2.0F;
    std::optional<float> m_FixedWidth;
    LayerMask m_CullingMask = LayerMask::All();
    bool m_Orthographic = true;
    float m_FieldOfView = 60;
    std::array<float, LayerMask::kLayerCount> m_LayerCullDistances{};
    bool m_LayerCullSpherical = false;
    Ref<RenderTexture> m_TargetTexture;
    /// Of no meaning outside `Draw`: it is kept for its memory.
    std::vector<Seen> m_Seen;
};

}  // namespace Engine
