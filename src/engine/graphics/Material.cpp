/*
 * Keeps the property values of a shader and works out how far a material has turned by now.
 * Properties are stored under hashes of their names, both when content is read and when code sets
 * them, so the two meet in the same entries. The turning is computed afresh from the clock at each
 * call, and no angle is stored.
 */
#include "engine/graphics/Material.h"

#include <cmath>
#include <numbers>

#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/content/TypeInfo.h"
#include "engine/core/Hash.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

template <class Value>
Value ValueOrZero(const std::map<PropertyId, Value>& values, PropertyId property) {
    const auto value = values.find(property);
    return value != values.end() ? value->second : Value(0);
}

}  // namespace

// Lets the maps in content be keyed by property names. It must be declared before anything makes
// the compiler instantiate this codec.
template <>
struct Codec<PropertyId> : PlainCodec<PropertyId> {
    static void Read(const ContentValue& value, PropertyId& out) { out = Material::PropertyToId(value.Text()); }
};

void Material::Describe(TypeInfo<Material>& type) {
    type.Field("shader", &Material::m_Shader);
    type.Field("floats", &Material::m_Floats);
    type.Field("vectors", &Material::m_Vectors);
    type.Field("spin", &Material::m_Spin);
    type.Field("wiggle", &Material::m_Wiggle);
    type.Field("wigglePeriod", &Material::m_WigglePeriod);
}

PropertyId Material::PropertyToId(std::string_view name) {
    return PropertyId{HashOfName(name)};
}

float Material::GetFloat(PropertyId property) const {
    return ValueOrZero(m_Floats, property);
}

void Material::SetFloat(PropertyId property, float value) {
    m_Floats[property] = value;
}

Vec4 Material::GetVector(PropertyId property) const {
    return ValueOrZero(m_Vectors, property);
}

void Material::SetVector(PropertyId property, const Vec4& value) {
    m_Vectors[property] = value;
}

Mat4 Material::Animate(const Mat4& placement) const {
    if (m_Spin == 0 && m_Wiggle == 0) return placement;

    // In double precision, since the time grows for as long as the game runs.
    constexpr double kTurn = 2 * std::numbers::pi;
    const double swing = m_WigglePeriod > 0 ? std::sin(kTurn * Time::Now() / m_WigglePeriod) : 0;
    // The full turns are dropped before the cast to float, which would otherwise lose precision.
    // With no spin, a wiggle of 10 and a period of 2, the angle is 10 degrees at 0.5 seconds and
    // -10 at 1.5.
    const double angle = std::fmod(m_Spin * Time::Now(), kTurn) + glm::radians(m_Wiggle) * swing;
    return glm::rotate(placement, static_cast<float>(angle), Vec3(0, 0, 1));
}

}  // namespace Engine
