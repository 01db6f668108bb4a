#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace Kestrune::SDKManager {

/// Describes one package of the studio's package manager. Its id alone says which package it is.
class LocalPackageMeta final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeInfo<LocalPackageMeta>& type);

    const std::string& VisibleName() const { return m_VisibleName; }
    const std::string& Id() const { return m_Id; }
    const std::string& Version() const { return m_Version; }
    const std::vector<Engine::Ref<LocalPackageMeta>>& Dependencies() const { return m_Dependencies; }

    bool Equals(Engine::Ref<Engine::Object> other) const;
    /// Not to be saved: it may differ from one build to the next. Throws `MissingReferenceError` without an id.
    int GetHashCode() const;

private:
    std::string m_VisibleName;
    std::string m_Id;
    std::string m_Version;
    std::vector<Engine::Ref<LocalPackageMeta>> m_Dependencies;
};

}  // namespace Kestrune::SDKManager
