/*
 * Registers the float and int forms for content and supplies the int form's log line; the
 * comparison itself is in the base template.
 */
#include "framework/utility/ConditionalInvoke.h"

#include "engine/core/Log.h"

namespace OrrinCommon::inline Utilities {
namespace {

template <class Invoke>
void DescribeBothForms(TypeInfo<Invoke>& type) {
    type.template Extends<typename Invoke::ConditionalInvokeOf>();
    // The casts are needed because the address of an overloaded method is ambiguous. Both
    // overloads go under one name.
    type.Operation("OnValueChanged", static_cast<void (Invoke::*)(int)>(&Invoke::OnValueChanged));
    type.Operation("OnValueChanged", static_cast<void (Invoke::*)(float)>(&Invoke::OnValueChanged));
}

}  // namespace

void FloatConditionalInvoke::Describe(TypeInfo<FloatConditionalInvoke>& type) {
    DescribeBothForms(type);
}

void IntConditionalInvoke::Describe(TypeInfo<IntConditionalInvoke>& type) {
    DescribeBothForms(type);
}

void IntConditionalInvoke::BeforeElseAction() {
    Log::Message("Else {}", Name());
}

}  // namespace OrrinCommon::inline Utilities
