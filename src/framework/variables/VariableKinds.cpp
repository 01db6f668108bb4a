/*
 * Implements what differs between the kinds of variable: their arithmetic, their stored texts and
 * what content may call on them. Arithmetic ends in `SetValue`, which announces a change and marks
 * it for saving. Reading a stored text ends in `SetValueWithoutNotify`, so a restored value is not
 * written back as if it had changed. Values of several floats share one pair of helpers that join
 * and split their parts.
 */
#include "framework/variables/VariableKinds.h"

#include <array>
#include <initializer_list>

#include "framework/helpers/NumberText.h"
#include "framework/helpers/Wrapping.h"

namespace OrrinCommon::inline Variables {
namespace {

constexpr char kSeparator = '&';

// The separator goes before every part but the first, so three values have two separators. An
// empty text is what marks the first part.
std::string JoinFloats(std::initializer_list<float> values) {
    std::string text;
    for (const float value : values) {
        if (!text.empty()) text += kSeparator;
        text += NumberText::Format(value);
    }
    return text;
}

/// Parts beyond the first `Count` are ignored. A missing one is empty, and so no number.
template <size_t Count>
std::array<float, Count> SplitFloats(std::string_view text) {
    std::array<float, Count> values{};
    for (float& value : values) {
        const size_t end = text.find(kSeparator);
        value = NumberText::ParseFloat(text.substr(0, end));
        // After the last part the rest must become empty. `npos + 1` is 0, so without this test
        // "5" would be read again for each remaining place, instead of leaving those parts
        // missing.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return values;
}

// Serves kinds that have both forms of `Add` and `Multiply`. Both are overloaded, so the casts are
// needed to choose which one each operation calls.
template <class Kind>
void DescribeArithmetic(TypeInfo<Kind>& type) {
    using WithNumber = void (Kind::*)(typename Kind::Held);
    using WithVariable = void (Kind::*)(Ref<Kind>);
    type.template Extends<VariableOf<typename Kind::Held>>();
    type.Operation("Add", static_cast<WithNumber>(&Kind::Add));
    type.Operation("Add", static_cast<WithVariable>(&Kind::Add));
    type.Operation("Multiply", static_cast<WithNumber>(&Kind::Multiply));
    type.Operation("Multiply", static_cast<WithVariable>(&Kind::Multiply));
    type.Operation("Negate", &Kind::Negate);
}

}  // namespace

void BoolVariable::Describe(TypeInfo<BoolVariable>& type) {
    // Inside the class the bare name `VariableOf` means its own base, here `VariableOf<bool>`.
    type.Extends<VariableOf>();
    type.Operation("Negate", &BoolVariable::Negate);
}

void IntVariable::Describe(TypeInfo<IntVariable>& type) {
    DescribeArithmetic(type);
}

void IntVariable::Add(int32_t value) {
    // 2147483647 plus 1 becomes -2147483648. Adding 0 leaves an equal value, which is neither
    // announced nor marked.
    SetValue(WrappingAdd(Value(), value));
}

void IntVariable::Multiply(int32_t value) {
    // `Negate` comes here with -1. The lowest value, -2147483648, wraps to itself, so negating it
    // raises no event.
    SetValue(WrappingMultiply(Value(), value));
}

void IntVariable::Deserialize(std::string_view text) {
    // The text is parsed before anything is stored, so an exception from the parser leaves the old
    // value in place.
    SetValueWithoutNotify(NumberText::ParseInt(text));
}

void LongVariable::Describe(TypeInfo<LongVariable>& type) {
    type.Extends<VariableOf>();
    type.Operation("Add", &LongVariable::Add);
}

void LongVariable::Add(int32_t value) {
    SetValue(WrappingAdd(Value(), value));
}

void LongVariable::Deserialize(std::string_view text) {
    SetValueWithoutNotify(NumberText::ParseLong(text));
}

void FloatVariable::Describe(TypeInfo<FloatVariable>& type) {
    DescribeArithmetic(type);
}

std::string FloatVariable::Serialize() const {
    return NumberText::Format(Value());
}

void FloatVariable::Deserialize(std::string_view text) {
    SetValueWithoutNotify(NumberText::ParseFloat(text));
}

std::string DoubleVariable::Serialize() const {
    return NumberText::Format(Value());
}

void DoubleVariable::Deserialize(std::string_view text) {
    SetValueWithoutNotify(NumberText::ParseDouble(text));
}

void ColorVariable::Describe(TypeInfo<ColorVariable>& type) {
    type.Extends<VariableOf>();
    type.Operation("Add", &ColorVariable::Add);
    type.Operation("Multiply", &ColorVariable::Multiply);
}

std::string ColorVariable::Serialize() const {
    // The order of the channels must match the one in `Deserialize`, since the text carries no
    // names.
    return JoinFloats({Value().r, Value().g, Value().b, Value().a});
}

void ColorVariable::Deserialize(std::string_view text) {
    // All four parts are read before the colour is set, so one bad channel cannot leave it half
    // changed.
    const auto [r, g, b, a] = SplitFloats<4>(text);
    SetValueWithoutNotify({r, g, b, a});
}

std::string Vector3Variable::Serialize() const {
    return JoinFloats({Value().x, Value().y, Value().z});
}

void Vector3Variable::Deserialize(std::string_view text) {
    const auto [x, y, z] = SplitFloats<3>(text);
    SetValueWithoutNotify({x, y, z});
}

}  // namespace OrrinCommon::inline Variables
