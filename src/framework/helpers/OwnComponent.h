#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ClassName.h"
#include "engine/scene/SceneNode.h"
#include "framework/Framework.h"

namespace OrrinCommon {

/// For an authoring check: a field that the author left empty means the T on the same node. Throws
/// `std::invalid_argument` when there is none.
template <class T>
void DefaultToOwnComponent(Ref<T>& field, const SceneNode& node) {
    if (!field) field = node.GetComponent<T>();
    if (!field) throw std::invalid_argument(fmt::format("'{}' has no {}", node.Name(), SimpleClassName(typeid(T))));
}

}  // namespace OrrinCommon
