#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Type;
template <class T>
class TypeInfo;

/// Something that is shared and belongs to no scene. `Resources` owns them all.
///
/// A kind of asset that comes from files declares `static std::unique_ptr<Kind> Load(std::string_view path)`, which
/// gives null when there is no such asset and throws `ContentError` when there is a faulty one.
class Asset : public Object {
public:
    /// For a loaded asset, the last step of its path.
    const std::string& Name() const final { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

protected:
    Asset() = default;

    /// Once, when it has been loaded, made or copied, and the assets it refers to have their fields.
    virtual void OnLoaded() {}

private:
    friend class Resources;

    void DestroyNow() final;

    std::string m_Name;
};

/// An authored record of a registered class, from the content's data folder. The asset "Settings/GlobalSettings" is
/// the file data/Settings/GlobalSettings.yaml. A file that holds a list stands for a folder, so it may also be the
/// entry named GlobalSettings in data/Settings.yaml.
class DataAsset : public Asset {
public:
    static std::unique_ptr<DataAsset> Load(std::string_view path);
    /// The class of the asset at a path, without loading it; null when there is no such asset.
    static const Type* TypeAt(std::string_view path);

    /// The paths of all data assets in a folder and below it: files by name, the entries of a file as written.
    static std::vector<std::string> PathsIn(std::string_view folder);
};

}  // namespace Engine
