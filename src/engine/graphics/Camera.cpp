/*
 * Turns the sprite renderers of all scenes into a draw list, and converts points between world and
 * screen. `Draw` gathers enabled renderers into `m_Seen`, orders them, culls by node position and
 * passes the rest on with a matrix; `Render` runs the same path for a texture. Points go from
 * world to camera space and from there to pixels, and with perspective the scale of that second
 * step depends on depth. Enabled cameras enter a list shared through `Runtime`, from which `Main`
 * picks.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/RendererVisibility.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// In the order of enabling, which need not be that of the hierarchy, so `Main` compares them all.
struct EnabledCameras {
    std::vector<Ref<Camera>> all;
};

/// With perspective, a node must be at least this far in front of the camera to be drawn.
constexpr float kNearestDepth = 0.01F;
constexpr float kStraightAngle = 180;

// An upright box, larger than the sprite itself when that is turned.
Rect ScreenBoxAround(const std::array<Vec3, 4>& corners, const Mat4& localToScreen) {
    std::array<Vec3, 4> placed;
    std::ranges::transform(corners, placed.begin(),
                           [&](const Vec3& corner) { return localToScreen * Vec4(corner, 1); });
    const Bounds box = Bounds::Around(placed);
    return Rect::Between(box.min, box.max);
}

}  // namespace

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("backgroundColor", &Camera::m_BackgroundColor);
    type.Field("size", &Camera::m_Size);
    type.Field("fixedWidth", &Camera::m_FixedWidth);
    type.Field("cullingMask", &Camera::m_CullingMask);
    type.Field("orthographic", &Camera::m_Orthographic);
    type.Field("fieldOfView", &Camera::m_FieldOfView);
    type.Operation("SetBackgroundColor", &Camera::SetBackgroundColor);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera> camera : Runtime::Get<EnabledCameras>().all) {
        if (!first || camera->Node().ComesBefore(first->Node())) first = camera;
    }
    return first;
}

void Camera::SetSize(float size) {
    m_Size = size;
    // `PixelsPerUnit` prefers a fixed width, so the new size would have no effect beside one.
    m_FixedWidth.reset();
}

void Camera::SetFieldOfView(float degrees) {
    // Negated so that a value that is not a number is refused too.
    if (!(degrees > 0 && degrees < kStraightAngle))
        throw std::invalid_argument("the field of view must be more than 0 and less than 180 degrees");
    m_FieldOfView = degrees;
}

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    if (distances.size() > m_LayerCullDistances.size()) {
        throw std::invalid_argument("there are more cull distances than layers");
    }
    // Limits from an earlier, longer list must not survive. The length is checked first, so a
    // refused list changes nothing.
    m_LayerCullDistances.fill(0);
    std::ranges::copy(distances, m_LayerCullDistances.begin());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToView(world, Screen::Size());
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    // With perspective, z selects the plane whose scale is undone, so it must not be 0.
    return glm::inverse(WorldToView(Screen::Size(), screen.z)) * Vec4(screen, 1);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    if (m_Orthographic) return {ScreenToWorldPoint({screen, 0}), Forward()};
    const Vec3 origin = GetTransform().Position();
    // Any depth in front of the camera gives the same direction; 1 keeps clear of the plane at 0,
    // where the scale is infinite.
    return {origin, Normalized(ScreenToWorldPoint({screen, 1}) - origin)};
}

void Camera::Render() {
    RenderTexture& target = *m_TargetTexture;
    // Also with drawing off, so that the same things count as visible.
    DrawList list;
    Draw(list, target.Size());
    if (Display* display = Display::Attached()) {
        target.SetPixels(display->Capture(list, target.Width(), target.Height(), m_BackgroundColor));
    } else {
        Color opaque = m_BackgroundColor;
        // `Display::Capture` gives opaque pixels, and the plain fill has to match it.
        opaque.a = 1;
        target.SetPixels(Bitmap::Filled(target.Width(), target.Height(), Bitmap::Format::Rgba, opaque));
    }
}

void Camera::Draw(DrawList& list, Vec2 viewSize) {
    m_Seen.clear();
    for (const auto& scene : SceneManager::Get().Scenes()) Gather(scene->Root());
    // A stable sort would allocate.
    const auto depth = [](const Seen& seen) { return std::pair(seen.sortingOrder, seen.hierarchyOrder); };
    // The hierarchy order makes every key unique, so sprites of equal sorting order keep their
    // place even in an unstable sort. Renderers already in order skip it.
    if (!std::ranges::is_sorted(m_Seen, {}, depth)) std::ranges::sort(m_Seen, {}, depth);

    const Rect view = Rect::Between(Vec2(0), viewSize);
    const Mat4 worldToCamera = WorldToCamera();
    const Mat4 orthographicView = CameraToView(viewSize) * worldToCamera;
    list.SetClip(view);
    for (const Seen& seen : m_Seen) {
        const Transform& transform = seen.renderer->GetTransform();
        const Vec3 inCamera = worldToCamera * Vec4(transform.Position(), 1);
        // Comes before the matrix and the mark: a culled sprite does not count as seen, and with
        // perspective the depth that scales the rest is at least `kNearestDepth`.
        if (Culls(inCamera, seen.renderer->Node().Layer())) continue;

        const Mat4 worldToView = m_Orthographic ? orthographicView : CameraToView(viewSize, inCamera.z) * worldToCamera;
        const Rect shown = ScreenBoxAround(seen.renderer->LocalCorners(), worldToView * transform.LocalToWorld());
        // A sprite outside the view is not marked but still drawn into the list, whose clip drops
        // quads that miss it.
        if (!view.Intersection(shown).IsEmpty()) RendererVisibility::MarkSeen(*seen.renderer);
        seen.renderer->Draw(list, worldToView);
    }
    // The list is the caller's, and what is added next must not inherit the clip or a sprite's
    // material.
    list.SetClip(std::nullopt);
    list.SetMaterial(nullptr);
}

void Camera::OnValidate() {
    // Only the measure in use is tested: with a fixed width, `m_Size` may be anything.
    if (!(m_FixedWidth.value_or(m_Size) > 0)) throw std::invalid_argument("the view must be larger than nothing");
    SetFieldOfView(m_FieldOfView);
}

void Camera::OnEnable() {
    Runtime::Get<EnabledCameras>().all.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Runtime::Get<EnabledCameras>().all, Ref<Camera>(this));
}

float Camera::PixelsPerUnit(Vec2 viewSize) const {
    // A fixed width of 1080 in a view 540 pixels wide gives 0.5; a size of 5 in one 1000 pixels
    // high gives 100.
    return m_FixedWidth ? viewSize.x / *m_FixedWidth : viewSize.y / (2 * m_Size);
}

float Camera::PixelsPerUnit(Vec2 viewSize, float depth) const {
    // The view is 2 * depth * tan(angle / 2) units high: at 90 degrees and depth 5 that is 10
    // units, so 1000 pixels give 100 per unit.
    return viewSize.y / (2 * depth * std::tan(glm::radians(m_FieldOfView) / 2));
}

Mat4 Camera::WorldToCamera() const {
    const Transform& transform = GetTransform();
    // The node's scale is left out, so scaling a camera does not zoom its view.
    return glm::inverse(Trs(transform.Position(), transform.Rotation(), Vec3(1)));
}

Mat4 Camera::CameraToView(Vec2 viewSize, float depth) const {
    const float scale = m_Orthographic ? PixelsPerUnit(viewSize) : PixelsPerUnit(viewSize, depth);
    // Moves the camera's axis to the middle of the view. z stays unscaled, and so remains the
    // distance in world units.
    return Trs(Vec3(viewSize / 2.0F, 0), Quat(), {scale, scale, 1});
}

Vec3 Camera::WorldToView(const Vec3& world, Vec2 viewSize) const {
    if (m_Orthographic) return WorldToView(viewSize) * Vec4(world, 1);
    const Vec3 inCamera = WorldToCamera() * Vec4(world, 1);
    return {viewSize / 2.0F + Vec2(inCamera) * PixelsPerUnit(viewSize, inCamera.z), inCamera.z};
}

bool Camera::Culls(const Vec3& inCamera, int layer) const {
    // Also true for a depth that is not a number. Without perspective, being behind the camera
    // does not cull by itself.
    if (!m_Orthographic && !(inCamera.z >= kNearestDepth)) return true;
    const float limit = m_LayerCullDistances.at(static_cast<size_t>(layer));
    const float distance = m_LayerCullSpherical ? glm::length(inCamera) : inCamera.z;
    return limit > 0 && distance > limit;
}

void Camera::Gather(const SceneNode& node) {
    if (m_CullingMask.Contains(node.Layer())) {
        for (const auto& component : node.Components()) {
            auto* renderer = Cast<SpriteRenderer>(component.get());
            // The number gathered so far serves as hierarchy order, since a node comes before its
            // children.
            if (renderer && renderer->Enabled()) m_Seen.push_back({renderer, renderer->SortingOrder(), m_Seen.size()});
        }
    }
    for (const auto& child : node.Children()) {
        // An inactive child hides its whole subtree, whereas a layer outside the mask hides just
        // the node itself.
        if (child->ActiveSelf()) Gather(*child);
    }
}

}  // namespace Engine
