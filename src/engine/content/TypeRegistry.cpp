/*
 * Keeps the described classes under both name and id, and resolves the class names that content
 * writes. It stores pointers to descriptions it does not own, so these have to outlive it.
 */
#include "engine/content/TypeRegistry.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ClassName.h"
#include "engine/core/Runtime.h"

namespace Engine {

TypeRegistry& TypeRegistry::Get() {
    return Runtime::Get<TypeRegistry>();
}

const Type* TypeRegistry::Find(std::string_view name) const {
    const auto type = m_ByName.find(name);
    return type != m_ByName.end() ? type->second : nullptr;
}

void TypeRegistry::Register(const Type& type) {
    // Adding a class again does nothing. Without this, its own name would count as a clash below.
    if (m_ById.contains(type.Id())) return;
    // Goes first, so that a clash throws before the other two containers have changed.
    if (!m_ByName.emplace(type.Name(), &type).second) throw std::logic_error("Two classes are named " + type.Name());
    m_ById.emplace(type.Id(), &type);
    m_Types.push_back(&type);
}

const Type& TypeRegistry::OfClass(const std::type_info& id) const {
    const auto type = m_ById.find(id);
    if (type == m_ById.end()) throw std::logic_error(FullClassName(id) + " has not been registered");
    return *type->second;
}

const Type& TypeRegistry::Require(std::string_view name, const std::type_info& base, const ContentValue& where) const {
    const Type* type = Find(name);
    if (!type) where.Fail(fmt::format("there is no class '{}'", name));
    if (!type->IsA(base)) where.Fail(fmt::format("{} is no {}", name, SimpleClassName(base)));
    if (!type->CanCreate()) where.Fail(fmt::format("{} is abstract", name));
    return *type;
}

TaggedValue TaggedValue::From(const ContentValue& value) {
    // Static, so that the value returned for a bare name can refer to it after the call.
    static const ContentNode noFields;
    // "Draggable" gives that name and no fields, while "ChainMember: {level: 2}" gives the key and
    // the map under it. A map with no key or with two is refused.
    if (value.IsScalar()) return {value.Text(), value.With(noFields)};
    if (!value.IsMap() || value.Raw().children.size() != 1) value.FailExpecting("one class name with its fields");
    const ContentNode& only = value.Raw().children.front();
    return {only.key, value.With(only)};
}

}  // namespace Engine
