#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/core/Object.h"

namespace Engine {

/// Finds what a path in the content names, or fails with its place.
///
/// A path that begins with "." is followed from the node it is written on, and one that begins with "/" from the top
/// of its scene or blueprint. Any other names a data asset or the root of a blueprint. The answer is the node itself
/// or its first component that `accepts` agrees to; ":Class" after the path chooses among the components.
Object& ResolveReference(const ContentValue& value, const std::type_info& wanted,
                         const std::function<bool(Object&)>& accepts);

/// Turns "./Grid/*" into one path for each child of Grid. More steps may follow the star.
std::vector<ContentNode> ExpandWildcard(const ContentValue& value);

[[noreturn]] void FailMissingAsset(const ContentValue& value, const std::type_info& wanted);

}  // namespace Engine
