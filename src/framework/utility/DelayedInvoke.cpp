/*
 * Raises its event at once or after a wait, on request or on creation. The callback and the
 * routine both end in the same method.
 */
#include "framework/utility/DelayedInvoke.h"

#include "engine/content/TypeInfo.h"
#include "framework/steps/Conditional.h"

namespace OrrinCommon::inline Utilities {

void DelayedInvoke::Describe(TypeInfo<DelayedInvoke>& type) {
    type.Field("onExecute", &DelayedInvoke::m_OnExecute);
    type.Field("delay", &DelayedInvoke::m_Delay);
    type.Field("onAwake", &DelayedInvoke::m_OnAwake);
    type.Operation("Invoke", &DelayedInvoke::Invoke);
}

void DelayedInvoke::Invoke() {
    constexpr float kShortestWait = 0.001F;
    const float delay = m_Delay.Value();
    // Delays under a millisecond, zero and negative ones included, skip the wait, so the event is
    // raised before this call returns.
    if (delay < kShortestWait) return Execute();
    Conditional::Wait(delay).Do(Bind<&DelayedInvoke::Execute>(this));
}

Routine DelayedInvoke::InvokeAsRoutine() {
    co_await Wait::Seconds(m_Delay.Value());
    Execute();
}

void DelayedInvoke::OnCreate() {
    if (m_OnAwake) Invoke();
}

}  // namespace OrrinCommon::inline Utilities
