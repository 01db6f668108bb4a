#pragma once

#include <cstdint>

#include "framework/binding/DataObserver.h"
#include "framework/variables/ObjectVariables.h"
#include "framework/variables/VariableKinds.h"

namespace OrrinCommon::inline Binding {

/// Emits a bool or its opposite, and raises `onTrue` or `onFalse` for it. Those two never wait for the delay.
class BoolObserver : public DataObserver<BoolVariable> {
public:
    static void Describe(TypeInfo<BoolObserver>& type);

    BindableEvent<>& OnTrue() { return m_OnTrue; }
    BindableEvent<>& OnFalse() { return m_OnFalse; }

    void OnDataModified(bool value) override;

protected:
    /// From the variable's value to the emitted one, and equally back.
    bool Translate(bool value) const { return value != m_Negate; }

private:
    bool m_Negate = false;
    BindableEvent<> m_OnTrue;
    BindableEvent<> m_OnFalse;
};

/// Emits `offset` + value * `multiplier`.
class IntObserver final : public DataObserver<IntVariable> {
public:
    static void Describe(TypeInfo<IntObserver>& type);

    void OnDataModified(int32_t value) override;

private:
    int32_t m_Multiplier = 1;
    int32_t m_Offset = 0;
};

class FloatObserver final : public DataObserver<FloatVariable> {};
class StringObserver final : public DataObserver<StringVariable> {};
class ColorObserver final : public DataObserver<ColorVariable> {};
class SpriteObserver final : public DataObserver<SpriteVariable> {};

}  // namespace OrrinCommon::inline Binding
