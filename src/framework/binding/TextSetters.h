#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/text/Text.h"
#include "framework/binding/CompositeFormat.h"
#include "framework/binding/UIBinder.h"

namespace OrrinCommon::inline Binding {

/// Shows a value in a label, as {0} of `format` if there is one. The label is written once, late in the frame, and the
/// setter is switched on only until then: one that is authored as on empties its label unless it gets a value first.
class TextSetter final : public UIBinder<Text> {
public:
    static void Describe(TypeInfo<TextSetter>& type);

    void SetText(const FormatArgument& value);

    void OnValidate() override;

private:
    template <class T>
    void SetBoundText(const T& value) {
        SetText(value);
    }

    void OnLateUpdate() override;

    CompositeFormat m_Format;
    std::string m_Value;
};

/// Shows two values in a label, as {0} and {1} of `format`; without one, the value last given. It writes at once, and
/// a value that has not been given yet is left blank.
class TextSetterMultiVar final : public UIBinder<Text> {
public:
    static void Describe(TypeInfo<TextSetterMultiVar>& type);

    void SetFirst(const FormatArgument& value) { Set(0, value); }
    void SetSecond(const FormatArgument& value) { Set(1, value); }

    void OnValidate() override;

private:
    static constexpr size_t kValueCount = 2;

    template <size_t Index, class T>
    void SetBound(const T& value) {
        Set(Index, value);
    }

    void Set(size_t index, const FormatArgument& value);

    CompositeFormat m_Format;

    std::array<FormatArgument, kValueCount> m_Values;
    /// What a value that is a text views.
    std::array<std::string, kValueCount> m_KeptTexts;
    /// Kept between writes for its capacity.
    std::string m_Written;
};

}  // namespace OrrinCommon::inline Binding
