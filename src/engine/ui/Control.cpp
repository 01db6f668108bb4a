/*
 * Works out whether a control can be used and passes its pressed or disabled look to the drawing
 * through the DrawStyle. Nothing is stored for the look, so it follows the state at each call.
 */
#include "engine/ui/Control.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Control::Describe(TypeInfo<Control>& type) {
    type.Field("interactable", &Control::m_Interactable);
    type.Field("face", &Control::m_Face);
    type.Field("pressedDrop", &Control::m_PressedDrop);
    type.Field("pressedTint", &Control::m_PressedTint);
    type.Field("showsDisabled", &Control::m_ShowsDisabled);
    type.Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
    if (!m_Interactable || !IsActiveAndEnabled()) return false;
    // Goes on from the parent of each group found, so a single enabled group that forbids it,
    // however far up, is enough.
    for (auto group = FindHandler<CanvasGroup>(Node()); group;
         group = FindHandler<CanvasGroup>(group->Node().Parent())) {
        if (!group->Interactable()) return false;
    }
    return true;
}

void Control::OnValidate() {
    if (m_Face && !m_Face->IsWithin(Node())) throw std::invalid_argument("its face must be its node or one below it");
}

void Control::Restyle(DrawStyle& style) const {
    if (!IsUsable()) {
        // Adds to the flag without clearing it, so a style that is already muted stays so.
        style.isMuted |= m_ShowsDisabled;
    } else if (IsPressed()) {
        style.tint = style.tint * m_PressedTint;
        style.shiftedNode = m_Face.Get();
        // The w of 0 drops the translation but keeps scale and rotation: a drop of 7 at a scale of
        // 2 moves the face 14 pixels.
        style.shift = GetTransform().LocalToWorld() * Vec4(0, -m_PressedDrop, 0, 0);
    }
}

}  // namespace Engine
