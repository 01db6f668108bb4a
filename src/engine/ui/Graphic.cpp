/*
 * Registers the settings that graphics have in common, and two setters as operations; Image adds
 * its own on top through Extends.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/TypeInfo.h"

namespace Engine {

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Field("color", &Graphic::m_Color);
    type.Field("material", &Graphic::m_Material);
    type.Field("raycastTarget", &Graphic::m_RaycastTarget);
    type.Field("maskable", &Graphic::m_Maskable);
    type.Operation("SetColor", &Graphic::SetColor);
    type.Operation("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

}  // namespace Engine
