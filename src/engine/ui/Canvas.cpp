/*
 * Keeps a list of the canvases created and picks from it, on each request, the ones that are drawn
 * as layers of their own. A nested canvas without its own sorting is left out there, and
 * ContinuesLayer lets it be drawn within its parent's layer instead. Root canvases are also fitted
 * to the screen, on creation, on each update and when their parent or scale changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"

namespace Engine {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> created;
    std::vector<const Canvas*> layers;
};

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::m_SortingOrder);
    type.Field("overrideSorting", &Canvas::m_OverrideSorting);
}

std::span<const Canvas* const> Canvas::Layers() {
    auto& [created, layers] = Runtime::Get<Canvases>();
    // References to destroyed canvases compare equal to null and are dropped here, so no canvas
    // has to sign itself off.
    std::erase(created, nullptr);

    layers.clear();
    for (const Ref<Canvas> canvas : created) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // A root has no canvas above it to ask, but a nested one is hidden as soon as any canvas
        // above it is disabled.
        if (canvas->IsRoot() || (canvas->m_OverrideSorting && Shows(canvas->Node()))) layers.push_back(canvas.Get());
    }
    std::ranges::sort(layers, [](const Canvas* a, const Canvas* b) {
        if (a->m_SortingOrder != b->m_SortingOrder) return a->m_SortingOrder < b->m_SortingOrder;
        return a->Node().ComesBefore(b->Node());
    });
    return layers;
}

bool Canvas::ContinuesLayer(const SceneNode& child) {
    if (!child.ActiveSelf()) return false;
    const Ref<Canvas> canvas = child.GetComponent<Canvas>();
    // A disabled canvas ends the layer and so hides all below it. One that overrides sorting is a
    // layer already and would otherwise be drawn twice.
    return !canvas || (canvas->IsActiveAndEnabled() && !canvas->m_OverrideSorting);
}

bool Canvas::Shows(const SceneNode& node) {
    bool isOnCanvas = false;
    for (const SceneNode* each = &node; each; each = each->Parent().Get()) {
        const Ref<Canvas> canvas = each->GetComponent<Canvas>();
        if (!canvas) continue;
        if (!canvas->IsActiveAndEnabled()) return false;
        isOnCanvas = true;
    }
    return isOnCanvas && node.ActiveInHierarchy();
}

bool Canvas::IsRoot() const {
    const Ref<SceneNode> parent = Node().Parent();
    // Inactive canvases count too, or a nested canvas would turn into a root and resize itself
    // while the one above it is off.
    return !parent || !parent->GetComponentInParent<Canvas>(Inactive::Include);
}

void Canvas::SetScaleFactor(float factor) {
    // Written this way round, the test also refuses a NaN.
    if (!(factor > 0)) throw std::invalid_argument("The scale factor of a canvas must be positive: " + Node().Path());
    m_ScaleFactor = factor;
    FitToScreen();
}

Rect Canvas::PixelRect() const {
    return Rect::Between(Vec2(0), Screen::Size());
}

void Canvas::OnCreate() {
    Runtime::Get<Canvases>().created.emplace_back(this);
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(m_ScaleFactor));
    // Size and scale cancel out: at factor 2, a screen of 1920 by 1080 gives a size of 960 by 540
    // units.
    transform.SetSize(Screen::Size() / m_ScaleFactor);
    transform.SetPosition({PixelRect().PointAt(transform.Pivot()), 0});
}

}  // namespace Engine
