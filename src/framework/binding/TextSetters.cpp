/*
 * Formats incoming values and puts them in a label. `TextSetter` keeps the finished text until its
 * late update, so of several values in one frame the last one shows, while `TextSetterMultiVar`
 * rewrites the label on each call from both values it holds.
 */
#include "framework/binding/TextSetters.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace OrrinCommon::inline Binding {
namespace {

/// Calls `describe<T>()` for each type that an event can hand to a setter, in the order in which a constant is tried.
template <class Describe>
void ForEachValueType(Describe describe) {
    // The callable takes no arguments from which a type could be deduced, so each call has to name
    // it.
    describe.template operator()<int32_t>();
    describe.template operator()<float>();
    describe.template operator()<bool>();
    describe.template operator()<std::string>();
}

}  // namespace

void TextSetter::Describe(TypeInfo<TextSetter>& type) {
    type.Extends<UIBinder>();
    type.Field("format", &TextSetter::m_Format);
    type.Field("value", &TextSetter::m_Value);
    ForEachValueType([&]<class T>() { type.Operation("SetText", &TextSetter::SetBoundText<T>); });
}

void TextSetter::SetText(const FormatArgument& value) {
    m_Format.Write(m_Value, {&value, 1});
    SetEnabled(true);
}

void TextSetter::OnValidate() {
    UIBinder::OnValidate();
    // Refuses a format with {1} here and not at the first value.
    m_Format.CheckArgumentCount(1);
}

void TextSetter::OnLateUpdate() {
    SetEnabled(false);
    UiElement().SetText(m_Value);
}

void TextSetterMultiVar::Describe(TypeInfo<TextSetterMultiVar>& type) {
    type.Extends<UIBinder>();
    type.Field("format", &TextSetterMultiVar::m_Format);
    ForEachValueType([&]<class T>() {
        type.Operation("SetFirst", &TextSetterMultiVar::SetBound<0, T>);
        type.Operation("SetSecond", &TextSetterMultiVar::SetBound<1, T>);
    });
}

void TextSetterMultiVar::OnValidate() {
    UIBinder::OnValidate();
    m_Format.CheckArgumentCount(kValueCount);
}

void TextSetterMultiVar::Set(size_t index, const FormatArgument& value) {
    const auto* text = std::get_if<std::string_view>(&value);
    // A text is copied, because it is read again whenever the other value changes, when the
    // caller's string may be gone. The view is renewed with each copy, as `assign` may move the
    // characters.
    m_Values[index] = text ? FormatArgument(m_KeptTexts[index].assign(*text)) : value;
    // Passing `index` makes an empty format show the value that was just given.
    m_Format.Write(m_Written, m_Values, index);
    UiElement().SetText(m_Written);
}

}  // namespace OrrinCommon::inline Binding
