/*
 * Changes a variable's value before the base class emits or queues it. The base's catch-up on
 * start and enabling comes through these overrides too.
 */
#include "framework/binding/Observers.h"

#include "framework/helpers/Wrapping.h"

namespace OrrinCommon::inline Binding {

void BoolObserver::Describe(TypeInfo<BoolObserver>& type) {
    type.Extends<DataObserver>();
    type.Field("negate", &BoolObserver::m_Negate);
    type.Field("onTrue", &BoolObserver::m_OnTrue);
    type.Field("onFalse", &BoolObserver::m_OnFalse);
}

void BoolObserver::OnDataModified(bool value) {
    const bool emitted = Translate(value);
    // The translated value is what gets queued, so a delayed emission is not negated again.
    DataObserver::OnDataModified(emitted);
    (emitted ? m_OnTrue : m_OnFalse).Invoke();
}

void IntObserver::Describe(TypeInfo<IntObserver>& type) {
    type.Extends<DataObserver>();
    type.Field("multiplier", &IntObserver::m_Multiplier);
    type.Field("offset", &IntObserver::m_Offset);
}

void IntObserver::OnDataModified(int32_t value) {
    // With a multiplier of 3 and an offset of 5, 10 becomes 35. Plain signed arithmetic would be
    // undefined on overflow.
    DataObserver::OnDataModified(WrappingAdd(m_Offset, WrappingMultiply(value, m_Multiplier)));
}

}  // namespace OrrinCommon::inline Binding
