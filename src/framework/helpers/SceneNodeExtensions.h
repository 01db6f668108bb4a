#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/Graveyard.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneNode.h"
#include "framework/helpers/LazySequence.h"

/// Short forms for working with nodes. "GC" is "get component", "IC" "in children" and "IP" "in parent".
namespace OrrinCommon::SceneNodeExtensions {
namespace Detail {

constexpr Inactive Searching(bool includeInactive) {
    return includeInactive ? Inactive::Include : Inactive::Skip;
}

}  // namespace Detail

using Engine::Destroy;
using Engine::Instantiate;

template <class T>
Ref<T> GC(const SceneNode& node) {
    return node.GetComponent<T>();
}

template <class T>
Ref<T> GC(const Component& sibling) {
    return GC<T>(sibling.Node());
}

template <class T>
std::vector<Ref<T>> GCs(const SceneNode& node) {
    return node.GetComponents<T>();
}

template <class T>
Ref<T> GCIC(const SceneNode& node, bool includeInactive = false) {
    return node.GetComponentInChildren<T>(Detail::Searching(includeInactive));
}

template <class T>
std::vector<Ref<T>> GCsIC(const SceneNode& node, bool includeInactive = false) {
    return node.GetComponentsInChildren<T>(Detail::Searching(includeInactive));
}

template <class T>
Ref<T> GCIP(const SceneNode& node, bool includeInactive = false) {
    return node.GetComponentInParent<T>(Detail::Searching(includeInactive));
}

template <class T>
std::vector<Ref<T>> GCsIP(const SceneNode& node, bool includeInactive = false) {
    return node.GetComponentsInParent<T>(Detail::Searching(includeInactive));
}

/// Visits the direct children, each with its index. They are counted first, so one that `visit` adds is left out, and
/// moving one away ends in `std::out_of_range`.
template <std::invocable<SceneNode&, int> Visit>
void ForEachChild(const SceneNode& node, Visit visit) {
    for (int index = 0, count = node.ChildCount(); index < count; ++index) visit(node.Child(index), index);
}

template <std::invocable<Transform&, int> Visit>
void ForEachChild(const Transform& transform, Visit visit) {
    ForEachChild(transform.Node(), [&visit](SceneNode& child, int index) { visit(child.GetTransform(), index); });
}

/// The direct children, as they are when the walk reaches them.
LazySequence<Ref<Transform>> Children(const Transform& transform);

/// The new node stands at the origin of the world, not at that of its parent.
SceneNode& CreateChild(SceneNode& parent, std::string name);
SceneNode& CreateChild(Transform& parent, std::string name);

/// `includeChildren` reaches descendants at any depth, active or not.
void SetLayer(SceneNode& node, int layer, bool includeChildren);

}  // namespace OrrinCommon::SceneNodeExtensions
