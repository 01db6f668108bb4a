#pragma once

#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace Engine {

/// Stands for the name of a shader property.
enum class PropertyId : int {};

/// A shader with values for its properties. All that is drawn with a material follows a change of it.
class Material final : public DataAsset {
public:
    static void Describe(TypeInfo<Material>& type);

    /// The same name always gives the same id.
    static PropertyId PropertyToId(std::string_view name);

    /// A property that was never set is zero.
    float GetFloat(PropertyId property) const;
    void SetFloat(PropertyId property, float value);
    Vec4 GetVector(PropertyId property) const;
    void SetVector(PropertyId property, const Vec4& value);
};

}  // namespace Engine
