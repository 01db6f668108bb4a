#include "engine/graphics/Camera.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> all;
};

}  // namespace

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("backgroundColor", &Camera::m_BackgroundColor);
    type.Field("size", &Camera::m_Size);
    type.Field("fixedWidth", &Camera::m_FixedWidth);
    type.Field("cullingMask", &Camera::m_CullingMask);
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
    m_FixedWidth.reset();
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToView(Screen::Size()) * Vec4(world, 1);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return glm::inverse(WorldToView(Screen::Size())) * Vec4(screen, 1);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen, 0}), GetTransform().Rotation() * Vec3(0, 0, 1)};
}

void Camera::Render() {
    RenderTexture& target = *m_TargetTexture;
    if (Display* display = Display::Attached()) {
        DrawList list;
        Draw(list, target.Size());
        target.SetPixels(display->Capture(list, target.Width(), target.Height(), m_BackgroundColor));
    } else {
        Color opaque = m_BackgroundColor;
        opaque.a = 1;
        target.SetPixels(Bitmap::Filled(target.Width(), target.Height(), Bitmap::Format::Rgba, opaque));
    }
}

void Camera::Draw(DrawList& list, Vec2 viewSize) {
    m_Seen.clear();
    for (const auto& scene : SceneManager::Get().Scenes()) Gather(scene->Root());
    // A stable sort would allocate.
    const auto depth = [](const Seen& seen) { return std::pair(seen.sortingOrder, seen.hierarchyOrder); };
    if (!std::ranges::is_sorted(m_Seen, {}, depth)) std::ranges::sort(m_Seen, {}, depth);

    const Mat4 worldToView = WorldToView(viewSize);
    list.SetClip(Rect::Between(Vec2(0), viewSize));
    for (const Seen& seen : m_Seen) seen.renderer->Draw(list, worldToView);
    list.SetClip(std::nullopt);
    list.SetMaterial(nullptr);
}

void Camera::OnValidate() {
    if (!(m_FixedWidth.value_or(m_Size) > 0)) throw std::invalid_argument("the view must be larger than nothing");
}

void Camera::OnEnable() {
    Runtime::Get<EnabledCameras>().all.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Runtime::Get<EnabledCameras>().all, Ref<Camera>(this));
}

float Camera::PixelsPerUnit(Vec2 viewSize) const {
    return m_FixedWidth ? viewSize.x / *m_FixedWidth : viewSize.y / (2 * m_Size);
}

Mat4 Camera::WorldToView(Vec2 viewSize) const {
    const Transform& transform = GetTransform();
    const float scale = PixelsPerUnit(viewSize);
    return Trs(Vec3(viewSize / 2.0F, 0), Quat(), {scale, scale, 1}) *
           glm::inverse(Trs(transform.Position(), transform.Rotation(), Vec3(1)));
}

void Camera::Gather(const SceneNode& node) {
    if (m_CullingMask.Contains(node.Layer())) {
        for (const auto& component : node.Components()) {
            const auto* renderer = Cast<SpriteRenderer>(component.get());
            if (renderer && renderer->Enabled()) m_Seen.push_back({renderer, renderer->SortingOrder(), m_Seen.size()});
        }
    }
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) Gather(*child);
    }
}

}  // namespace Engine
