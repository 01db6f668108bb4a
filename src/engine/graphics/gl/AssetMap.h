#pragma once

#include <unordered_map>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {

/// What the graphics device holds for each asset. Assets know nothing of it, so they can come and go with drawing off
/// and runs can end without a word to the device.
template <class T>
using AssetMap = std::unordered_map<Ref<const Asset>, T>;

template <class T>
void ForgetDestroyedAssets(AssetMap<T>& map) {
    std::erase_if(map, [](const auto& entry) { return !entry.first; });
}

}  // namespace Engine
