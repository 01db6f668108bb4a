/*
 * Answers key lookups from the map of an authored save asset. The constructor loads the asset and
 * has its map built, which must come before any lookup. Reads and writes then go straight to that
 * map.
 */
#include "events/saving/DataAssetContext.h"

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Serialization {

DataAssetContext::DataAssetContext(std::string_view path) {
    if (path.empty()) {
        Log::Message("DataAssetContext: Path was null or empty.");
        // An empty path falls back to this save, but a path that names no asset throws below.
        path = "Saves/AutoFallbackSave";
    }
    m_Data = Resources::Load<AssetSerializationData>(path);
    if (!m_Data) throw MissingReferenceError(fmt::format("There is no initial save at '{}'", path));
    m_Data->PrepareDictionary();
}

bool DataAssetContext::Contains(std::string_view key) const {
    return m_Data->Dict().contains(key);
}

void DataAssetContext::Clear() {
    Log::Message("Not clearing data asset context");
}

void DataAssetContext::SetString(std::string_view key, std::string_view value) {
    // A write to a read-only save is dropped silently. Otherwise only the map changes and the
    // authored lists stay as they were.
    if (!IsReadOnly()) m_Data->Dict().insert_or_assign(std::string(key), value);
}

std::string DataAssetContext::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = m_Data->Dict().find(key);
    return entry != m_Data->Dict().end() ? entry->second : std::string(fallback);
}

}  // namespace Serialization
