/*
 * Hands the chosen object to the engine's delayed destruction, on request or on creation.
 */
#include "framework/utility/Destroyer.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"

namespace OrrinCommon::inline Utilities {

void Destroyer::Describe(TypeInfo<Destroyer>& type) {
    type.Field("objectToDestroy", &Destroyer::m_ObjectToDestroy);
    type.Field("delay", &Destroyer::m_Delay);
    type.Field("onAwake", &Destroyer::m_OnAwake);
    type.Operation("Destroy", &Destroyer::Destroy);
}

void Destroyer::Destroy() {
    // The qualifier is needed: inside the class a bare name would find this method, which takes no
    // arguments.
    Engine::Destroy(*m_ObjectToDestroy, m_Delay);
}

void Destroyer::OnCreate() {
    if (m_OnAwake) Destroy();
}

}  // namespace OrrinCommon::inline Utilities
