#pragma once

#include <any>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "framework/variables/Variable.h"

namespace OrrinCommon::inline Variables {

/// Whether writing `b` over `a` is no change. A NaN equals a NaN here, except within a vector, and an object that is
/// gone equals none.
template <class T>
bool IsSameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<T, Color>) {
        return IsSameValue(a.r, b.r) && IsSameValue(a.g, b.g) && IsSameValue(a.b, b.b) && IsSameValue(a.a, b.a);
    } else if constexpr (kIsRef<T>) {
        return a == b || (!a && !b);
    } else {
        return a == b;
    }
}

/// A variable that holds a T. The kinds derived from it say how the value is stored.
template <class T>
class VariableOf : public Variable {
public:
    using Held = T;

    static void Describe(TypeInfo<VariableOf>& type) {
        type.template Extends<Variable>();
        type.Field("editorValue", &VariableOf::m_EditorValue);
        type.Field("value", &VariableOf::m_UnrestoredValue);
        type.Operation("SetValue", &VariableOf::SetValue);
        type.Operation("SetValueWithoutNotify", &VariableOf::SetValueWithoutNotify);
    }

    const T& Value() const { return m_Value; }
    operator const T&() const { return m_Value; }

    /// An equal value does nothing. Another is stored, marked for saving and announced.
    void SetValue(T value) {
        if (IsSameValue(m_Value, value)) return;
        m_Value = value;
        MarkDirty();
        m_OnModified.Invoke(this, value);
    }

    /// Neither announces the value nor marks it for saving.
    void SetValueWithoutNotify(T value) { m_Value = std::move(value); }

    GameEventOf<T>& OnModified() { return m_OnModified; }

    std::any GetValueAsObject() const override { return m_Value; }

    void SetValueAsObject(const std::any& object) override {
        if (const auto* value = std::any_cast<T>(&object)) return SetValueWithoutNotify(*value);
        if (kIsRef<T> && !object.has_value()) return SetValueWithoutNotify(T());
        throw InvalidCastError(fmt::format("Variable {} cannot hold a {}", Name(), FullClassName(object.type())));
    }

    void InvokeModified() override {
        m_EditorValue = m_Value;
        RaiseModifiedEvent();
    }

    void ResetToEditorValue() override { SetValue(m_EditorValue); }

    /// The handlers get a copy, since one of them may change the variable.
    void RaiseModifiedEvent() override { m_OnModified.Invoke(this, T(m_Value)); }

protected:
    const T& EditorValue() const { return m_EditorValue; }

    void OnLoaded() override {
        Variable::OnLoaded();
        m_Value = BindToPrefsStore() ? m_UnrestoredValue.value_or(m_EditorValue) : m_EditorValue;
    }

    Ref<Object> Referent() const override {
        if constexpr (kIsRef<T>) return m_Value;
        return nullptr;
    }

private:
    T m_EditorValue{};
    /// What a store-bound variable holds until it is restored, if that is not to be its authored value.
    std::optional<T> m_UnrestoredValue;
    T m_Value{};
    GameEventOf<T> m_OnModified;
};

}  // namespace OrrinCommon::inline Variables
