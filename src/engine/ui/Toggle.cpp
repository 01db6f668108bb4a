/*
 * Flips a stored state on an accepted click and switches two optional nodes to match, with the
 * event raised only by SetIsOn and only on a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/TypeInfo.h"

namespace Engine {

void Toggle::Describe(TypeInfo<Toggle>& type) {
    type.Extends<Control>();
    type.Field("isOn", &Toggle::m_IsOn);
    type.Field("onNode", &Toggle::m_OnNode);
    type.Field("offNode", &Toggle::m_OffNode);
    type.Field("onValueChanged", &Toggle::m_OnValueChanged);
    type.Operation("SetIsOn", &Toggle::SetIsOn);
    type.Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == m_IsOn) return;
    SetIsOnWithoutNotify(isOn);
    // Comes last, so that listeners find the state and both nodes already switched.
    m_OnValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    m_IsOn = isOn;
    if (m_OnNode) m_OnNode->SetActive(m_IsOn);
    if (m_OffNode) m_OffNode->SetActive(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) SetIsOn(!m_IsOn);
}

}  // namespace Engine
