/*
 * Turns the global visibility event into a slide of the bar. It listens from its creation on, and
 * the two test operations start the same slides by hand.
 */
#include "shell/navigation/NavigationBar.h"

#include "engine/content/TypeInfo.h"
#include "framework/helpers/OwnComponent.h"

namespace Core {

void NavigationBar::Describe(TypeInfo<NavigationBar>& type) {
    type.Field("m_Animation", &NavigationBar::m_Animation);
    type.Operation("TestEnabled", &NavigationBar::TestEnabled);
    type.Operation("TestDisabled", &NavigationBar::TestDisabled);
}

void NavigationBar::OnValidate() {
    DefaultToOwnComponent(m_Animation, Node());
}

void NavigationBar::OnCreate() {
    GEM::AddListener(Bind<&NavigationBar::OnToggle>(this));
}

}  // namespace Core
