/*
 * Copies a blueprint on request or on creation, and schedules the end of each copy that has a
 * limited life.
 */
#include "framework/utility/Instantiator.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/scene/Instantiate.h"

namespace OrrinCommon::inline Utilities {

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

void Instantiator::OnValidate() {
    // Only the combination is refused. A blueprint that holds this node is accepted while its
    // copies wait for a call, and an unset blueprint passes this check too.
    if (m_OnAwake && m_Blueprint && Node().IsWithin(*m_Blueprint)) {
        throw std::invalid_argument("each copy would make another as it is created");
    }
}

void Instantiator::OnCreate() {
    if (m_OnAwake) Instantiate();
}

}  // namespace OrrinCommon::inline Utilities
