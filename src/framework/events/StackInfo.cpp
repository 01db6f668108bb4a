#include "framework/events/StackInfo.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline GameEvents {

void StackInfo::Describe(TypeInfo<StackInfo>& type) {
    type.Field("foldout", &StackInfo::foldout);
    type.Field("raiserName", &StackInfo::raiserName);
    type.Field("listeners", &StackInfo::listeners);
}

}  // namespace OrrinCommon::inline GameEvents
