/*
 * Resolves the text by which a script names a place into a scene node or a point to touch, and
 * explains in words why a node cannot be seen or touched. The constructor only checks the form of
 * the text; the node is looked up again at each call, so a target holds no reference to a scene
 * that may go. TouchPoint relies on WhyOutOfReach, which asks WhyHidden first and then casts a ray
 * at the node's middle.
 */
#include "playtest/Target.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputDispatcher.h"
#include "engine/ui/PointerHandlers.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr std::string_view kSlotPrefix = "slot:";

Vec2 MiddleOf(const SceneNode& node) {
    return node.GetTransform().WorldBounds().Center();
}

Rect ScreenArea() {
    return Rect::Between({0, 0}, Screen::Size());
}

bool IsInInterface(const SceneNode& node) {
    return static_cast<bool>(node.GetComponentInParent<Canvas>());
}

/// A node that takes no touches itself, such as a button's label, stands for the control that it is part of.
bool Reaches(SceneNode& hit, SceneNode& node) {
    if (hit.IsWithin(node)) return true;
    // A node with a graphic that takes touches should have been hit itself, so a hit elsewhere
    // does not count for it.
    if (std::ranges::any_of(node.GetComponentsInChildren<Graphic>(), &Graphic::RaycastTarget)) return false;
    const Ref<IPointerClickHandler> control = FindHandler<IPointerClickHandler>(node);
    // Without the check for null, two nodes that have no click handler would pass for parts of the
    // same control.
    return node.IsWithin(hit) || (control && control == FindHandler<IPointerClickHandler>(hit));
}

}  // namespace

/// Completes a sentence that begins with the node's name.
std::optional<std::string> WhyOutOfReach(SceneNode& node) {
    if (const auto reason = WhyHidden(node)) return "is hidden: " + *reason;
    if (!IsInInterface(node)) return "is no part of the interface: touch it by x,y";
    if (!InputDispatcher::Current()) return "cannot be touched: no input dispatcher is enabled";

    const Vec2 middle = MiddleOf(node);
    if (!ScreenArea().Contains(middle)) return "has its middle off the screen";
    const Ref<Graphic> hit = GraphicRaycaster::TopmostAt(middle);
    if (hit && Reaches(hit->Node(), node)) return std::nullopt;
    // A hit on something that contains the node means that the touch went through the node to what
    // lies behind it, which is not the same as being covered.
    if (!hit || node.IsWithin(hit->Node())) return "lets a touch in its middle pass through";
    return "is covered by " + hit->Node().Path();
}

namespace {

SceneNode& FindSlot(int number) {
    const std::string name = fmt::format("Slot{}", number);
    std::vector<SceneNode*> slots;
    for (const auto& scene : SceneManager::Get().Scenes()) {
        // Inactive nodes are included so that a hidden slot is still found and the caller can say
        // why it is hidden.
        for (const Ref<Transform> each : scene->Root().GetComponentsInChildren<Transform>(Inactive::Include)) {
            if (each->Node().Name() == name) slots.push_back(&each->Node());
        }
    }
    if (slots.empty()) throw std::runtime_error(fmt::format("no scene has a node named {}", name));

    // Several scenes may have a slot of the same name. As false sorts before true, one that can be
    // touched wins, then one that is merely visible, then a hidden one; among equals the first
    // found is taken.
    const auto remoteness = [](SceneNode* slot) {
        return std::pair(WhyOutOfReach(*slot).has_value(), WhyHidden(*slot).has_value());
    };
    return *std::ranges::min(slots, {}, remoteness);
}

SceneNode& FindByPath(std::string_view path) {
    const std::string_view sceneName = path.substr(0, path.find('/'));
    const auto scenes = SceneManager::Get().Scenes();
    const auto scene = std::ranges::find(scenes, sceneName, &Scene::Name);
    if (scene == scenes.end()) throw std::runtime_error(fmt::format("the scene '{}' is not loaded", sceneName));

    // For 'Main/Board/Lid' the scene is 'Main' and the search gets 'Board/Lid'. The + 1 skips the
    // slash, which the constructor demands of text that is neither a slot nor a point.
    const Ref<SceneNode> node = (*scene)->Root().Find(path.substr(sceneName.size() + 1));
    if (!node) throw std::runtime_error(fmt::format("there is no node {}", path));
    return *node;
}

}  // namespace

Target::Target(std::string text) : m_Text(std::move(text)) {
    if (const auto point = ParsePair<float>(m_Text, ',')) m_Point.emplace(point->first, point->second);
    if (m_Text.starts_with(kSlotPrefix)) m_Slot = ParseNumber<int>(m_Text.substr(kSlotPrefix.size()));

    // The sum is finite only if both coordinates are, so one test refuses infinities and NaN.
    // 'slot:abc' gives no number and, having no slash, is refused too.
    const bool isPoint = m_Point && std::isfinite(m_Point->x + m_Point->y);
    if (!isPoint && !m_Slot && m_Text.find('/') == std::string::npos) {
        throw std::invalid_argument(fmt::format("expected slot:N, Scene/Node or x,y, found '{}'", m_Text));
    }
}

Vec2 Target::TouchPoint() const {
    // A point is touched as given, with no check of what lies there.
    if (m_Point) return *m_Point;
    SceneNode& node = Node();
    if (const auto reason = WhyOutOfReach(node)) throw std::runtime_error(fmt::format("{} {}", m_Text, *reason));
    return MiddleOf(node);
}

SceneNode& Target::Node() const {
    return m_Slot ? FindSlot(*m_Slot) : FindByPath(m_Text);
}

std::optional<std::string> WhyHidden(const SceneNode& node) {
    // One inactive ancestor is enough to hide a node; the nearest one is named.
    for (const SceneNode* each = &node; each; each = each->Parent().Get()) {
        if (!each->ActiveSelf()) return each->Path() + " is not active";
    }
    // The scale includes that of the ancestors, so a parent scaled to 0 hides the node as well.
    const Vec3 scale = node.GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return "it is scaled to nothing";
    if (!IsInInterface(node)) return std::nullopt;
    if (!Canvas::Shows(node)) return "its canvas is switched off";

    const DrawStyle style = StyleOf(node);
    if (style.tint.a <= 0) return "it is faded out";

    // Compared by edges, since a node that only groups others has no area.
    const Rect view = ScreenArea().Intersection(style.clip.value_or(ScreenArea()));
    const Rect bounds = node.GetTransform().WorldBounds();
    // A node without area at 50,50 in a view from 0 to 100 passes, as 50 < 100 and 0 < 50; one
    // that only touches the view's edge does not.
    const bool isInView = glm::all(glm::lessThan(bounds.Min(), view.Max()) && glm::lessThan(view.Min(), bounds.Max()));
    // An empty view needs its own test: one that has shrunk to the point 50,50 would still pass
    // the edge test against bounds from 0 to 100.
    if (!isInView || view.IsEmpty()) return "it is out of view";
    return std::nullopt;
}

}  // namespace Playtest
