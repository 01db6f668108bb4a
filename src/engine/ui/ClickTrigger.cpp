/*
 * Turns a click of the primary button into the bindable event; clicks of other buttons are
 * ignored.
 */
#include "engine/ui/ClickTrigger.h"

#include "engine/content/TypeInfo.h"

namespace Engine {

void ClickTrigger::Describe(TypeInfo<ClickTrigger>& type) {
    type.Field("onClick", &ClickTrigger::m_OnClick);
}

void ClickTrigger::OnPointerClick(PointerEvent& event) {
    if (event.button == PointerButton::Primary) m_OnClick.Invoke();
}

}  // namespace Engine
