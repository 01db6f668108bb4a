/*
 * Fades a graphic between a hidden and a shown colour through the base class's Animate. Both ways
 * call Prepare first, because its OnValidate fills the m_InColor that they read with value().
 */
#include "framework/interface/UIAlphaAnim.h"

#include "framework/helpers/OwnComponent.h"

namespace OrrinCommon::inline Interface {

void UIAlphaAnim::Describe(TypeInfo<UIAlphaAnim>& type) {
    type.Extends<UIAnimationOf>();
    type.Field("outColor", &UIAlphaAnim::m_OutColor);
    type.Field("unscaledTime", &UIAlphaAnim::m_UnscaledTime);
    type.Field("inColor", &UIAlphaAnim::m_InColor);
    type.Field("graphic", &UIAlphaAnim::m_Graphic);
}

void UIAlphaAnim::FadeIn() {
    Prepare();
    AfterDelay({this, [this] { Animate(m_OutColor, m_InColor.value()); }});
}

void UIAlphaAnim::FadeOut() {
    Prepare();
    Animate(m_InColor.value(), m_OutColor);
}

void UIAlphaAnim::OnValidate() {
    DefaultToOwnComponent(m_Graphic, Node());
    // Prepare calls this before it writes the hidden colour, so the colour found here is still the
    // shown one.
    if (!m_InColor) m_InColor = m_Graphic->GetColor();
}

}  // namespace OrrinCommon::inline Interface
