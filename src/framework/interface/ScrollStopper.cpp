/*
 * Describes the component's one field, its threshold, to the type system.
 */
#include "framework/interface/ScrollStopper.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Interface {

void ScrollStopper::Describe(TypeInfo<ScrollStopper>& type) {
    type.Field("threshold", &ScrollStopper::m_Threshold);
}

}  // namespace OrrinCommon::inline Interface
