/*
 * Answers for a component through its node, which must be set before any of these calls.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneNode.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return m_Node->GetTransform();
}

const std::string& Component::Name() const {
    return m_Node->Name();
}

// A component goes with its node, so a doomed node dooms it even if it was not destroyed itself.
bool Component::IsDoomed() const {
    return Object::IsDoomed() || m_Node->IsDoomed();
}

void Component::Detach() {
    m_Node->Remove(*this);
}

}  // namespace Engine
