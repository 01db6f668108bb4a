#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "events/Namespaces.h"

namespace Serialization {

/// A save that ships with the game: a list of keys, and a list of their values.
class AssetSerializationData : public DataAsset {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static void Describe(TypeInfo<AssetSerializationData>& type);

    bool IsReadOnly() const { return m_IsReadOnly; }
    Dictionary& Dict() { return m_Dict; }

    /// Builds the map anew from what was authored. Throws when a key is given twice or has no value.
    virtual void PrepareDictionary();
    /// The other way: the lists take what the map holds now.
    void PushDict();

    /// For authors: deletes the board that the settings store holds under this asset's name.
    void ClearPrefsStore() const;
    void Reset();

protected:
    void OnValidate() override { PrepareDictionary(); }

    /// Throws when the map has the key already.
    void AddEntry(const std::string& key, std::string value);

private:
    bool m_IsReadOnly = true;
    std::vector<std::string> m_Keys;
    std::vector<std::string> m_Values;
    Dictionary m_Dict;
};

}  // namespace Serialization
