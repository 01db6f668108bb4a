/*
 * Listens to each toggle and corrects the group after a change: turning on index 1 of three leaves
 * them off, on, off.
 */
#include "framework/interface/ToggleGroup.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Interface {

void ToggleGroup::Describe(TypeInfo<ToggleGroup>& type) {
    type.Field("toggles", &ToggleGroup::m_Toggles);
}

void ToggleGroup::OnStart() {
    for (size_t i = 0; i < m_Toggles.size(); ++i) {
        // The index is captured by value, so each listener knows its own toggle.
        m_Toggles[i]->OnValueChanged().AddListener({this, [this, i](bool isOn) { OnToggled(i, isOn); }});
    }
}

void ToggleGroup::OnToggled(size_t index, bool isOn) {
    if (isOn) return DisableAllExcept(index);
    // Turning off the active toggle would leave none on, so it is switched back.
    m_Toggles[index]->SetIsOnWithoutNotify(true);
}

void ToggleGroup::DisableAllExcept(size_t index) {
    for (size_t i = 0; i < m_Toggles.size(); ++i) {
        if (m_Toggles[i]) m_Toggles[i]->SetIsOnWithoutNotify(i == index);
    }
}

}  // namespace OrrinCommon::inline Interface
