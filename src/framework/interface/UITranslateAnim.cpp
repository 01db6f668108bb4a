/*
 * Slides an element between its shown position and an offset one, keeping a delayed show in m_Cond
 * so that the next show or hide can cancel it.
 */
#include "framework/interface/UITranslateAnim.h"

#include "framework/helpers/OwnComponent.h"

namespace OrrinCommon::inline Interface {

void UITranslateAnim::Describe(TypeInfo<UITranslateAnim>& type) {
    type.Extends<UIAnimationOf>();
    type.Field("offset", &UITranslateAnim::m_Offset);
    type.Field("inPos", &UITranslateAnim::m_InPos);
    type.Field("_t", &UITranslateAnim::m_Target);
    type.Operation("Cancel", &UITranslateAnim::Cancel);
}

void UITranslateAnim::FadeIn() {
    Prepare();
    Cancel();
    // The position is read when the delay ends, not when the show is asked for.
    m_Cond = AfterDelay({this, [this] { Animate(Position(), m_InPos.value()); }});

    const auto forgetUnlessReplaced = [this] {
        // A newer show may already be waiting in m_Cond, and clearing that would leave Cancel
        // nothing to call off.
        if (m_Cond.IsDone()) m_Cond = {};
    };
    m_Cond.OnComplete({this, forgetUnlessReplaced});
}

void UITranslateAnim::FadeOut() {
    Prepare();
    Cancel();
    Animate(Position(), Hidden());
}

void UITranslateAnim::OnValidate() {
    DefaultToOwnComponent(m_Target, Node());
    if (!m_InPos) m_InPos = Position();
}

}  // namespace OrrinCommon::inline Interface
