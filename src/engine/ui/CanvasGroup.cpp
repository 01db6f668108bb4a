/*
 * Makes a group's settings and their setters available by name, and checks the alpha.
 */
#include "engine/ui/CanvasGroup.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"

namespace Engine {

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::m_Alpha);
    type.Field("interactable", &CanvasGroup::m_Interactable);
    type.Field("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    type.Operation("SetInteractable", &CanvasGroup::SetInteractable);
    type.Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

void CanvasGroup::OnValidate() {
    // Unlike SetAlpha, which clamps, this rejects: 1.2 clamps to 1, differs from itself and
    // throws. A NaN throws too.
    if (m_Alpha != Clamp01(m_Alpha)) throw std::invalid_argument("alpha must be from 0 to 1");
}

}  // namespace Engine
