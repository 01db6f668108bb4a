#pragma once

#include <concepts>

#include "engine/content/Asset.h"
#include "engine/scene/SceneNode.h"

namespace Engine {

/// Copies a node of a scene or of a blueprint, with its components and descendants, to below `parent` or else to the
/// top of the active scene. The copy has the original's name, local placement and authored fields. References within
/// the original point into the copy; others stay as they are.
SceneNode& Instantiate(const SceneNode& original, Ref<SceneNode> parent = nullptr);

/// Copies the component's whole node, and gives the component's counterpart on it.
Component& Instantiate(const Component& original, Ref<SceneNode> parent = nullptr);

/// Copies the name and the authored fields of a data asset. The copy lasts until it is destroyed, so a reference to the
/// original stays one: an item that drops its own kind must not hand out its private copy.
DataAsset& Instantiate(const DataAsset& original);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Ref<SceneNode> parent = nullptr) {
    return static_cast<T&>(Instantiate(static_cast<const Component&>(original), parent));
}

template <std::derived_from<DataAsset> T>
T& Instantiate(const T& original) {
    return static_cast<T&>(Instantiate(static_cast<const DataAsset&>(original)));
}

}  // namespace Engine
