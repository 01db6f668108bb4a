#include "framework/helpers/SceneNodeExtensions.h"

#include <utility>

namespace OrrinCommon::SceneNodeExtensions {
namespace {

Walk<Ref<Transform>> WalkChildren(Ref<SceneNode> parent) {
    for (int index = 0; index < parent->ChildCount(); ++index) co_yield parent->Child(index).GetTransform();
}

}  // namespace

LazySequence<Ref<Transform>> Children(const Transform& transform) {
    return LazySequence<Ref<Transform>>([parent = Ref<SceneNode>(transform.Node())] { return WalkChildren(parent); });
}

SceneNode& CreateChild(SceneNode& parent, std::string name) {
    SceneNode& child = SceneNode::Create(std::move(name));
    child.SetParent(parent, Keep::WorldPlacement);
    return child;
}

SceneNode& CreateChild(Transform& parent, std::string name) {
    return CreateChild(parent.Node(), std::move(name));
}

void SetLayer(SceneNode& node, int layer, bool includeChildren) {
    node.SetLayer(layer);
    if (!includeChildren) return;
    for (const auto& child : node.Children()) SetLayer(*child, layer, true);
}

}  // namespace OrrinCommon::SceneNodeExtensions
