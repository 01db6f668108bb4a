/*
 * Lets the base scaler handle the first call and ignores the later ones.
 */
#include "framework/interface/SilentCanvasScaler.h"

#include <utility>

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Interface {

void SilentCanvasScaler::Describe(TypeInfo<SilentCanvasScaler>& type) {
    type.Extends<CanvasScaler>();
    type.Field("didScale", &SilentCanvasScaler::m_DidScale);
}

void SilentCanvasScaler::Handle() {
    // The flag is described too, so if it starts as true, nothing is scaled.
    if (!std::exchange(m_DidScale, true)) CanvasScaler::Handle();
}

}  // namespace OrrinCommon::inline Interface
