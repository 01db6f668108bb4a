#include "engine/ui/CanvasGroup.h"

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

}  // namespace Engine
