#pragma once

#include <vector>

#include "events/Namespaces.h"

namespace Utility::CollectionExtensions {

/// Appends to whatever the list holds. The source must not be that list, or a view of it.
template <class T, class Source>
void Fill(Source&& source, std::vector<T>& list) {
    for (const auto& element : source) list.push_back(element);
}

}  // namespace Utility::CollectionExtensions
