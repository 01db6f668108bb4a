/*
 * Plays a scale change between two stored ends, swapping them to show or to hide.
 */
#include "framework/interface/ScaleAnim.h"

#include <utility>

#include "framework/helpers/OwnComponent.h"

namespace OrrinCommon::inline Interface {

void ScaleAnim::Describe(TypeInfo<ScaleAnim>& type) {
    type.Extends<UIAnimationOf>();
    type.Field("outScale", &ScaleAnim::m_OutScale);
    type.Field("inScale", &ScaleAnim::m_InScale);
    type.Field("_t", &ScaleAnim::m_Target);
}

void ScaleAnim::FadeInAndDo(Action action) {
    Prepare();
    // An empty inScale makes value() throw, so it has to be described or filled in by OnValidate
    // first.
    Animate(m_OutScale, m_InScale.value(), std::move(action));
}

void ScaleAnim::FadeOutAndDo(Action action) {
    Prepare();
    Animate(m_InScale.value(), m_OutScale, std::move(action));
}

void ScaleAnim::OnValidate() {
    DefaultToOwnComponent(m_Target, Node());
    // Reads the target, so the target must be settled first.
    if (!m_InScale) m_InScale = m_Target->LocalScale();
}

}  // namespace OrrinCommon::inline Interface
