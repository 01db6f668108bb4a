/*
 * Invokes the click event for those pointer clicks that Accepts lets through, and ignores the
 * others.
 */
#include "engine/ui/Button.h"

#include "engine/content/TypeInfo.h"

namespace Engine {

void Button::Describe(TypeInfo<Button>& type) {
    type.Extends<Control>();
    type.Field("onClick", &Button::m_OnClick);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) m_OnClick.Invoke();
}

}  // namespace Engine
