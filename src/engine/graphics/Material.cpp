#include "engine/graphics/Material.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Hash.h"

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

}  // namespace Engine
