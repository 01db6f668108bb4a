/*
 * Copies the camera's direction to its node each frame, after looking up both transforms once in
 * OnCreate. Only the direction counts, not where the camera stands, so all billboards with the
 * same up and setting turn alike.
 */
#include "framework/presentation/Billboard.h"

#include "engine/content/TypeInfo.h"
#include "engine/graphics/Camera.h"

namespace OrrinCommon::inline Presentation {

void Billboard::Describe(TypeInfo<Billboard>& type) {
    type.Field("switchDirection", &Billboard::m_SwitchDirection);
}

void Billboard::OnCreate() {
    m_MyTransform = &GetTransform();
    m_CamTransform = &Camera::Main()->GetTransform();
}

void Billboard::OnLateUpdate() {
    const Vec3 forward = m_CamTransform->Forward();
    m_MyTransform->SetRotation(LookRotation(m_SwitchDirection ? forward : -forward, m_MyTransform->Up()));
}

}  // namespace OrrinCommon::inline Presentation
