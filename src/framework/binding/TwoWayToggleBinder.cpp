/*
 * Joins a toggle to the observed variable: changes of the variable set the toggle, and input on
 * the toggle is written to the variable and saved.
 */
#include "framework/binding/TwoWayToggleBinder.h"

#include "framework/helpers/OwnComponent.h"

namespace OrrinCommon::inline Binding {

void TwoWayToggleBinder::Describe(TypeInfo<TwoWayToggleBinder>& type) {
    type.Extends<BoolObserver>();
    type.Field("toggle", &TwoWayToggleBinder::m_Toggle);
    type.Operation("OnToggleInput", &TwoWayToggleBinder::OnToggleInput);
}

void TwoWayToggleBinder::OnDataModified(bool value) {
    BoolObserver::OnDataModified(value);
    // Setting it without notification keeps this from coming back through `OnToggleInput` as a
    // player's flip. The toggle gets the value at once, even if the emission is delayed.
    m_Toggle->SetIsOnWithoutNotify(Translate(value));
}

void TwoWayToggleBinder::OnToggleInput(bool isOn) {
    // When negated, a toggle that is on stores false, which translates back to on.
    Data().SetValue(Translate(isOn));
    Variable::SavePrefsStore();
}

void TwoWayToggleBinder::OnValidate() {
    BoolObserver::OnValidate();
    DefaultToOwnComponent(m_Toggle, Node());
}

void TwoWayToggleBinder::OnEnable() {
    BoolObserver::OnEnable();
    m_Toggle->OnValueChanged().AddListener(Bind<&TwoWayToggleBinder::OnToggleInput>(this));
}

void TwoWayToggleBinder::OnDisable() {
    BoolObserver::OnDisable();
    // The toggle may already be gone.
    if (m_Toggle) m_Toggle->OnValueChanged().RemoveListener(Bind<&TwoWayToggleBinder::OnToggleInput>(this));
}

}  // namespace OrrinCommon::inline Binding
