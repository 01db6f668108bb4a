#pragma once

#include <any>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/variables/Variable.h"

namespace OrrinCommon::inline Variables {

/// A field whose value an author can take from a constant, from a named variable, or from a variable that another
/// behaviour holds:
///
///     delay: 0.35
///     delay: {variable: Variables/Pace}
///     delay: {behaviour: "../Oven:Oven", fieldName: m_Pace}
///
/// `m_type` follows from what is given, unless it is given itself. Where a reference starts out as `GlobalVariable`,
/// the bare value is the variable's path.
class Reference {
public:
    enum class Type { Constant, GlobalVariable, MemberVariable };

    static void Describe(TypeInfo<Reference>& type);

    virtual ~Reference() = default;

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }

    virtual std::any GetValue() = 0;

protected:
    explicit Reference(Type type) : m_Type(type) {}

    /// Sets the type that the fields given in `value` imply.
    void InferType(const ContentValue& value);
    /// What the named field of the behaviour refers to. Throws `MissingReferenceError` while that is nothing.
    Object& FindMember() const;

private:
    Type m_Type;
    /// A note for authors on where the behaviour is. The running game does not read it.
    Ref<SceneNode> m_SceneNode;
    Ref<SceneBehaviour> m_Behaviour;
    std::string m_FieldName;
};

/// A reference to a T, which a variable of the class `Kind` may hold.
template <class T, class Kind>
class ReferenceOf final : public Reference {
public:
    static void Describe(TypeInfo<ReferenceOf>& type) {
        type.template Extends<Reference>();
        type.SetName("Reference");
        type.Field("constantValue", &ReferenceOf::m_ConstantValue);
        type.Field("variable", &ReferenceOf::m_Variable);
    }

    ReferenceOf() : Reference(Type::Constant) {}
    explicit ReferenceOf(Type type) : Reference(type), m_IsMeantForVariable(type == Type::GlobalVariable) {}
    explicit ReferenceOf(T constant) : Reference(Type::Constant), m_ConstantValue(std::move(constant)) {}

    T Value() {
        if (GetType() == Type::Constant) return m_ConstantValue;
        if (const Ref<Kind> variable = GetVariable()) return variable->Value();
        Log::Message("Value reference of type {} is set to use a variable which is null. Returning constant.",
                     SimpleClassName(typeid(T)));
        return m_ConstantValue;
    }

    void SetValue(T value) {
        if (GetType() == Type::Constant) {
            m_ConstantValue = std::move(value);
        } else if (const Ref<Kind> variable = GetVariable()) {
            variable->SetValue(std::move(value));
        } else {
            Log::Warning("Value reference of type {} has no variable to write to.", SimpleClassName(typeid(T)));
        }
    }

    std::any GetValue() override { return Value(); }

    /// A member variable is looked for when it is first needed, and again whenever it is gone.
    Ref<Kind> GetVariable() {
        if (GetType() == Type::MemberVariable && !m_Variable) {
            Object& member = FindMember();
            m_Variable = Cast<Kind>(&member);
            if (!m_Variable) {
                throw InvalidCastError(fmt::format("{} is no {}", member.Name(), SimpleClassName(GetWrappedType())));
            }
        }
        return m_Variable;
    }

    /// Leaves the type as it is.
    void SetVariable(Ref<Kind> variable) { m_Variable = variable; }

private:
    friend struct Codec<ReferenceOf>;

    static const std::type_info& GetWrappedType() { return typeid(Kind); }

    void Read(const ContentValue& value) {
        if (value.IsMap()) {
            InferType(value);
            TypeOf<ReferenceOf>().Read(value, this);
        } else if (m_IsMeantForVariable) {
            SetType(Type::GlobalVariable);
            value.ReadInto(m_Variable);
        } else {
            SetType(Type::Constant);
            value.ReadInto(m_ConstantValue);
        }
    }

    T m_ConstantValue{};
    Ref<Kind> m_Variable;
    bool m_IsMeantForVariable = false;
};

}  // namespace OrrinCommon::inline Variables

template <class T, class Kind>
struct Engine::Codec<OrrinCommon::ReferenceOf<T, Kind>> {
    using Reference = OrrinCommon::ReferenceOf<T, Kind>;

    static void Read(const ContentValue& value, Reference& out) { out.Read(value); }
    static void Copy(const Reference& from, Reference& to, const Remap& remap) {
        TypeOf<Reference>().Copy(&from, &to, remap);
    }
};
