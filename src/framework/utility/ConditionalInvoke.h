#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon::inline Utilities {

enum class Comparison { LessThan, GreaterThan };

/// Passes a number on to `action` when it lies strictly beyond a threshold and, if `invokeElse` is set, any other to
/// `elseAction`. Unless it is `continuous` it passes on one number, and then waits for `SetShouldInvoke`.
template <class T, class Threshold>
class ConditionalInvokeOf : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ConditionalInvokeOf>& type) {
        type.Field("condition", &ConditionalInvokeOf::m_Condition);
        type.Field("threshold", &ConditionalInvokeOf::m_Threshold);
        type.Field("continuous", &ConditionalInvokeOf::m_Continuous);
        type.Field("invokeElse", &ConditionalInvokeOf::m_InvokeElse);
        type.Field("action", &ConditionalInvokeOf::m_Action);
        type.Field("elseAction", &ConditionalInvokeOf::m_ElseAction);
        type.Field("shouldInvoke", &ConditionalInvokeOf::m_ShouldInvoke);
        type.Field("lastVal", &ConditionalInvokeOf::m_LastVal);
        type.Operation("OnInvoked", &ConditionalInvokeOf::OnInvoked);
        type.Operation("SetShouldInvoke", &ConditionalInvokeOf::SetShouldInvoke);
    }

    bool ShouldInvoke() const { return m_ShouldInvoke; }
    void SetShouldInvoke(bool should) { m_ShouldInvoke = should; }
    /// The last number that it was given, passed on or not.
    float LastVal() const { return m_LastVal; }

    /// Counts as a number passed on.
    void OnInvoked() {
        if (!m_Continuous) m_ShouldInvoke = false;
    }

protected:
    void Evaluate(T value) {
        m_LastVal = static_cast<float>(value);
        if (!m_ShouldInvoke) return;

        const T threshold = m_Threshold.Value();
        if (m_Condition == Comparison::LessThan ? value < threshold : threshold < value) {
            OnInvoked();
            m_Action.Invoke(value);
        } else if (m_InvokeElse) {
            OnInvoked();
            BeforeElseAction();
            m_ElseAction.Invoke(value);
        }
    }

private:
    virtual void BeforeElseAction() {}

    Comparison m_Condition = Comparison::GreaterThan;
    Threshold m_Threshold;
    bool m_Continuous = false;
    bool m_InvokeElse = false;
    BindableEvent<T> m_Action;
    BindableEvent<T> m_ElseAction;
    bool m_ShouldInvoke = true;
    float m_LastVal = 0;
};

/// Takes whole numbers as well.
class FloatConditionalInvoke final : public ConditionalInvokeOf<float, FloatReference> {
public:
    static void Describe(TypeInfo<FloatConditionalInvoke>& type);

    void OnValueChanged(float value) { Evaluate(value); }
    void OnValueChanged(int value) { Evaluate(static_cast<float>(value)); }
};

/// Can be bound to an event that carries a float, but ignores it.
class IntConditionalInvoke final : public ConditionalInvokeOf<int, IntReference> {
public:
    static void Describe(TypeInfo<IntConditionalInvoke>& type);

    void OnValueChanged(int value) { Evaluate(value); }
    void OnValueChanged(float /*value*/) {}

private:
    void BeforeElseAction() override;
};

}  // namespace OrrinCommon::inline Utilities
