#pragma once

#include <map>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Shader.h"

namespace Engine {

/// Stands for the name of a shader property.
enum class PropertyId : int {};

/// A shader with values for its properties. All that is drawn with a material follows a change of it.
///
///     Material: {shader: spotlight, floats: {_AspectRatio: 2}, vectors: {_Focus: [0.5, 0.5, 3, 0.1]}}
class Material final : public DataAsset {
public:
    static void Describe(TypeInfo<Material>& type);

    /// The same name always gives the same id.
    static PropertyId PropertyToId(std::string_view name);

    explicit Material(Ref<Shader> shader = nullptr) : m_Shader(shader) {}

    /// None means the plain shader.
    Ref<Shader> GetShader() const { return m_Shader; }

    /// A property that was never set is zero.
    float GetFloat(PropertyId property) const;
    void SetFloat(PropertyId property, float value);
    Vec4 GetVector(PropertyId property) const;
    void SetVector(PropertyId property, const Vec4& value);

    /// A placement, turned about its origin as far as the spin and the wiggle have got by now. Only the drawing turns:
    /// layout and hit testing know nothing of it.
    Mat4 Animate(const Mat4& placement) const;

private:
    Ref<Shader> m_Shader;
    std::map<PropertyId, float> m_Floats;
    std::map<PropertyId, Vec4> m_Vectors;
    /// Radians a second, anticlockwise.
    float m_Spin = 0;
    /// Degrees to either side, and the seconds that it takes there and back.
    float m_Wiggle = 0;
    float m_WigglePeriod = 1;
};

}  // namespace Engine
