#include "engine/graphics/Material.h"

#include <cstdint>

#include "engine/content/TypeInfo.h"

namespace Engine {
namespace {

template <class Value>
Value ValueOrZero(const std::map<PropertyId, Value>& values, PropertyId property) {
    const auto value = values.find(property);
    return value != values.end() ? value->second : Value(0);
}

}  // namespace

template <>
struct Codec<PropertyId> : PlainCodec<PropertyId> {
    static void Read(const ContentValue& value, PropertyId& out) { out = Material::PropertyToId(value.Text()); }
};

void Material::Describe(TypeInfo<Material>& type) {
    type.Field("shader", &Material::m_Shader);
    type.Field("floats", &Material::m_Floats);
    type.Field("vectors", &Material::m_Vectors);
}

// A hash (FNV-1a) and not a place in a table, so that an id kept in a constant holds for every run.
PropertyId Material::PropertyToId(std::string_view name) {
    constexpr uint32_t kOffsetBasis = 2'166'136'261;
    constexpr uint32_t kPrime = 16'777'619;

    uint32_t hash = kOffsetBasis;
    for (const char each : name) hash = (hash ^ static_cast<uint8_t>(each)) * kPrime;
    return static_cast<PropertyId>(static_cast<int>(hash));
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

}  // namespace Engine
