/*
 * Does the work of a reference that does not depend on its value's type: it infers the source from
 * the keys an author gives, and finds the object that a behaviour's field refers to. The template
 * uses the first while reading a map, and the second while a member variable is unresolved.
 */
#include "framework/variables/Reference.h"

#include <fmt/format.h>

namespace OrrinCommon::inline Variables {

void Reference::Describe(TypeInfo<Reference>& type) {
    type.Field("m_type", &Reference::m_Type);
    type.Field("sceneNode", &Reference::m_SceneNode);
    type.Field("behaviour", &Reference::m_Behaviour);
    type.Field("fieldName", &Reference::m_FieldName);
}

void Reference::InferType(const ContentValue& value) {
    // The order settles maps with several of these keys: a field name wins over a variable, and a
    // variable over a constant. With none of them the type stays as it was.
    if (value.Find("fieldName")) {
        m_Type = Type::MemberVariable;
    } else if (value.Find("variable")) {
        m_Type = Type::GlobalVariable;
    } else if (value.Find("constantValue")) {
        m_Type = Type::Constant;
    }
}

Object& Reference::FindMember() const {
    // An unset behaviour and an unknown field name both give null here, and so end in the missing
    // reference error below.
    const Field* field = m_Behaviour ? TypeRegistry::Get().Of(*m_Behaviour).FindField(m_FieldName) : nullptr;
    if (field && !field->type->referent) {
        throw InvalidCastError(fmt::format("The field '{}' cannot hold a variable", m_FieldName));
    }
    Object* member = field ? HandleTable::Find(field->type->referent(field->locate(AddressOf(*m_Behaviour)))) : nullptr;
    if (!member) {
        throw MissingReferenceError(
            "You have to make sure that the target 'Member Variable' is initialized before access time. Consider "
            "initializing it when the object is created and accessing it when the object starts or later.");
    }
    return *member;
}

}  // namespace OrrinCommon::inline Variables
