#include "framework/utility/Instantiator.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/scene/Instantiate.h"

namespace OrrinCommon::inline Utility {

void Instantiator::Describe(TypeInfo<Instantiator>& type) {
    type.Field("blueprint", &Instantiator::m_Blueprint);
    type.Field("destroyAfter", &Instantiator::m_DestroyAfter);
    type.Field("onAwake", &Instantiator::m_OnAwake);
    type.Operation("Instantiate", &Instantiator::Instantiate);
}

void Instantiator::Instantiate() {
    SceneNode& copy = Engine::Instantiate(*m_Blueprint);
    if (m_DestroyAfter > 0) Destroy(copy, m_DestroyAfter);
}

void Instantiator::OnCreate() {
    if (m_OnAwake) Instantiate();
}

}  // namespace OrrinCommon::inline Utility
