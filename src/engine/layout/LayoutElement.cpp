/*
 * Lists the ignore flag and the six size overrides for `TypeInfo`, each under its own text name;
 * an override that is not set keeps the negative default from the class.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/content/TypeInfo.h"

namespace Engine {

void LayoutElement::Describe(TypeInfo<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::m_IgnoreLayout);
    type.Field("minWidth", &LayoutElement::m_MinWidth);
    type.Field("preferredWidth", &LayoutElement::m_PreferredWidth);
    type.Field("flexibleWidth", &LayoutElement::m_FlexibleWidth);
    type.Field("minHeight", &LayoutElement::m_MinHeight);
    type.Field("preferredHeight", &LayoutElement::m_PreferredHeight);
    type.Field("flexibleHeight", &LayoutElement::m_FlexibleHeight);
}

}  // namespace Engine
