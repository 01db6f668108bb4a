/*
 * Holds what is known of a class at run time and uses it to read, copy and look up fields without
 * knowing the class itself. The constructor has `describe` fill the description in, and `Inherit`
 * merges that of a base into it. Bases and fields carry a function that starts from the address of
 * the whole object, so callers have to pass that address and not one of a base part.
 */
#include "engine/content/Type.h"

#include <algorithm>

#include "engine/core/ClassName.h"
#include "engine/core/Errors.h"

namespace Engine {

Type::Type(const std::type_info& id, void (*describe)(Type&)) : m_Name(SimpleClassName(id)), m_Id(&id) {
    // Has to come before `describe`, so that `IsA` and `FindBase` already know the class itself
    // while the description is being filled in.
    AddBase(id, [](void* instance) { return instance; });
    describe(*this);
}

Type::~Type() = default;

const Field* Type::FindField(std::string_view name) const {
    const auto field = std::ranges::find(m_Fields, name, &Field::name);
    return field != m_Fields.end() ? &*field : nullptr;
}

void Type::Read(const ContentValue& value, void* instance) const {
    // Null does not count as shorthand: it goes on to the loop over the entries, like a map.
    if (!value.IsMap() && !value.IsNull()) {
        if (!m_ReadShorthand) value.FailExpecting(fmt::format("the fields of {}", m_Name));
        return m_ReadShorthand(value, instance);
    }
    for (const ContentValue& entry : value.Entries()) {
        const Field* field = FindField(entry.Key());
        if (!field) entry.Raw().Fail(fmt::format("{} has no field '{}'", m_Name, entry.Key()));
        field->type->read(entry.Labelled(m_Name, field->name), field->locate(instance));
    }
}

void Type::Copy(const void* from, void* to, const Remap& remap) const {
    // Locating a field does not write to the instance.
    void* original = const_cast<void*>(from);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    // Both addresses must be of objects of this class, because `locate` casts them without a
    // check.
    for (const Field& field : m_Fields) field.type->copy(field.locate(original), field.locate(to), remap);
}

bool Type::IsA(const std::type_info& base) const {
    return FindBase(base) != nullptr;
}

void Type::AddBase(const std::type_info& id, void* (*locate)(void*)) {
    m_Bases.push_back({&id, locate});
}

Marks& Type::AddField(std::string_view name, const ValueType& type, std::function<void*(void*)> locate) {
    m_Fields.push_back({std::string(name), &type, std::move(locate)});
    // The reference points into `m_Fields` and holds only until another field is added, as the
    // vector may then move its elements.
    return m_Fields.back().marks;
}

void Type::AddOperation(std::string_view name, const ValueType* parameter,
                        std::function<void(Object&, const void*)> invoke) {
    m_Operations.push_back({std::string(name), parameter, std::move(invoke)});
}

const Type::Base* Type::FindBase(const std::type_info& id) const {
    // Compares the `type_info` objects and not their addresses, since one class may have more than
    // one such object in a program.
    const auto base = std::ranges::find_if(m_Bases, [&id](const Base& each) { return *each.id == id; });
    return base != m_Bases.end() ? &*base : nullptr;
}

void Type::Inherit(const Type& base, void* (*locate)(void*)) {
    // Chains two steps, from the instance to its base part and from there to the target. With the
    // base 16 bytes into the instance and a field 8 bytes into the base, the result is 24 bytes
    // in.
    const auto through = [locate](const std::function<void*(void*)>& inner) {
        return [locate, inner](void* instance) { return inner(locate(instance)); };
    };
    for (const Base& each : base.m_Bases) m_Bases.push_back({each.id, through(each.locate)});
    for (const Field& each : base.m_Fields)
        m_Fields.push_back({each.name, each.type, through(each.locate), each.marks});
    // Operations need no such chaining, because they take an `Object&` and cast it themselves.
    m_Operations.insert(m_Operations.end(), base.m_Operations.begin(), base.m_Operations.end());
    // Of several bases with a shorthand, the first one taken over wins. One that the class sets
    // itself wins in either order, as setting it overwrites this.
    if (base.m_ReadShorthand && !m_ReadShorthand) {
        m_ReadShorthand = [locate, read = base.m_ReadShorthand](const ContentValue& value, void* instance) {
            read(value, locate(instance));
        };
    }
}

void Type::ThrowCannotCreate(const std::type_info& base) const {
    throw InvalidCastError(fmt::format("A {} cannot be made as a {}", m_Name, SimpleClassName(base)));
}

void Validate(Object& object, const ContentValue& source) {
    Guarded([&object] { object.OnValidate(); }, [&source](const std::exception& error) { source.Fail(error.what()); });
}

}  // namespace Engine
