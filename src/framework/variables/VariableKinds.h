#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/variables/VariableOf.h"

// The kinds that the settings store can hold. Their stored texts are in players' saves and can never change.
namespace OrrinCommon::inline Variables {

/// Stored as "1" or "0". Any text but "1" reads as false.
class BoolVariable final : public VariableOf<bool> {
public:
    static void Describe(TypeInfo<BoolVariable>& type);

    void Negate() { SetValue(!Value()); }

    std::string Serialize() const override { return Value() ? "1" : "0"; }
    void Deserialize(std::string_view text) override { SetValueWithoutNotify(text == "1"); }
};

/// Its arithmetic wraps around.
class IntVariable final : public VariableOf<int32_t> {
public:
    static void Describe(TypeInfo<IntVariable>& type);

    void Add(int32_t value);
    void Add(Ref<IntVariable> variable) { Add(variable->Value()); }
    void Multiply(int32_t value);
    void Multiply(Ref<IntVariable> variable) { Multiply(variable->Value()); }
    void Negate() { Multiply(-1); }

    std::string Serialize() const override { return std::to_string(Value()); }
    void Deserialize(std::string_view text) override;
};

class LongVariable final : public VariableOf<int64_t> {
public:
    static void Describe(TypeInfo<LongVariable>& type);

    /// To add more than 32 bits hold, set the value.
    void Add(int32_t value);

    std::string Serialize() const override { return std::to_string(Value()); }
    void Deserialize(std::string_view text) override;
};

/// Stored with 7 significant digits, so a value may come back rounded.
class FloatVariable final : public VariableOf<float> {
public:
    static void Describe(TypeInfo<FloatVariable>& type);

    void Add(float value) { SetValue(Value() + value); }
    void Add(Ref<FloatVariable> variable) { Add(variable->Value()); }
    void Multiply(float value) { SetValue(Value() * value); }
    void Multiply(Ref<FloatVariable> variable) { Multiply(variable->Value()); }
    void Negate() { SetValue(-Value()); }

    std::string Serialize() const override;
    void Deserialize(std::string_view text) override;
};

/// Stored with 15 significant digits.
class DoubleVariable final : public VariableOf<double> {
public:
    std::string Serialize() const override;
    void Deserialize(std::string_view text) override;
};

class StringVariable final : public VariableOf<std::string> {
public:
    std::string Serialize() const override { return Value(); }
    void Deserialize(std::string_view text) override { SetValueWithoutNotify(std::string(text)); }
};

/// Stored as "r&g&b&a". Its arithmetic works channel by channel and does not clamp.
class ColorVariable final : public VariableOf<Color> {
public:
    static void Describe(TypeInfo<ColorVariable>& type);

    void Add(const Color& color) { SetValue(Value() + color); }
    void Multiply(const Color& color) { SetValue(Value() * color); }

    std::string Serialize() const override;
    void Deserialize(std::string_view text) override;
};

/// Stored as "x&y&z".
class Vector3Variable final : public VariableOf<Vec3> {
public:
    std::string Serialize() const override;
    void Deserialize(std::string_view text) override;
};

}  // namespace OrrinCommon::inline Variables
