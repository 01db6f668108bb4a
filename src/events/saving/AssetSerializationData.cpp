/*
 * Keeps a save in two forms: parallel key and value lists, which are the described fields, and a
 * map for lookup. PrepareDictionary fills the map from the lists and PushDict does the reverse, so
 * a change to the map reaches the lists only through PushDict.
 */
#include "events/saving/AssetSerializationData.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/storage/PrefsStore.h"

namespace Serialization {

void AssetSerializationData::Describe(TypeInfo<AssetSerializationData>& type) {
    type.Field("m_IsReadOnly", &AssetSerializationData::m_IsReadOnly);
    type.Field("keys", &AssetSerializationData::m_Keys);
    type.Field("values", &AssetSerializationData::m_Values);
}

void AssetSerializationData::PrepareDictionary() {
    // With three keys and two values the message names m_Keys[2], the first key left without a
    // partner. Surplus values are ignored.
    if (m_Values.size() < m_Keys.size()) {
        throw std::invalid_argument(fmt::format("the key '{}' has no value", m_Keys[m_Values.size()]));
    }
    m_Dict.clear();
    for (size_t i = 0; i < m_Keys.size(); ++i) AddEntry(m_Keys[i], m_Values[i]);
}

void AssetSerializationData::PushDict() {
    m_Keys.clear();
    m_Values.clear();
    // The map is sorted, so the lists come out in key order, whatever order was authored.
    for (const auto& [key, value] : m_Dict) {
        m_Keys.push_back(key);
        m_Values.push_back(value);
    }
}

void AssetSerializationData::ClearPrefsStore() const {
    constexpr int kMaxSlots = 100;
    for (int slot = 0; slot < kMaxSlots; ++slot) PrefsStore::DeleteKey(fmt::format("{}_board_slot_{}", Name(), slot));
}

void AssetSerializationData::Reset() {
    m_Dict.clear();
    PushDict();
}

void AssetSerializationData::AddEntry(const std::string& key, std::string value) {
    // emplace never overwrites, so the first value stays in the map when this throws.
    if (!m_Dict.emplace(key, std::move(value)).second) {
        throw std::invalid_argument(fmt::format("the key '{}' is given twice", key));
    }
}

}  // namespace Serialization
