/*
 * Gives the five events of a behaviour's life the names under which content binds calls to them;
 * the overrides in the class raise them.
 */
#include "framework/utility/OrrinCallbackEvents.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Utilities {

void OrrinCallbackEvents::Describe(TypeInfo<OrrinCallbackEvents>& type) {
    type.Field("onCreate", &OrrinCallbackEvents::m_OnCreate);
    type.Field("onEnable", &OrrinCallbackEvents::m_OnEnable);
    type.Field("onDisable", &OrrinCallbackEvents::m_OnDisable);
    type.Field("onUpdate", &OrrinCallbackEvents::m_OnUpdate);
    type.Field("onDestroy", &OrrinCallbackEvents::m_OnDestroy);
}

}  // namespace OrrinCommon::inline Utilities
