#include "framework/helpers/LocalPackageMeta.h"

#include <functional>

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"

namespace Kestrune::SDKManager {

void LocalPackageMeta::Describe(Engine::TypeInfo<LocalPackageMeta>& type) {
    type.Field("visibleName", &LocalPackageMeta::m_VisibleName);
    type.Field("id", &LocalPackageMeta::m_Id);
    type.Field("version", &LocalPackageMeta::m_Version);
    type.Field("dependencies", &LocalPackageMeta::m_Dependencies);
}

bool LocalPackageMeta::Equals(Engine::Ref<Engine::Object> other) const {
    const auto package = other.As<LocalPackageMeta>();
    return package && package->m_Id == m_Id;
}

int LocalPackageMeta::GetHashCode() const {
    if (m_Id.empty()) throw Engine::MissingReferenceError("The package " + Name() + " has no id");
    return static_cast<int>(std::hash<std::string>()(m_Id));
}

}  // namespace Kestrune::SDKManager
