/*
 * Checks that the chosen clip exists on the skeleton, and starts it through the same
 * `SetAnimation` that callers use.
 */
#include "shell/widgets/SkelvaneAnimation.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "framework/helpers/OwnComponent.h"
#include "framework/steps/Conditional.h"

namespace UI {

void SkelvaneAnimation::Describe(TypeInfo<SkelvaneAnimation>& type) {
    type.Field("anim", &SkelvaneAnimation::m_Clip);
    type.Field("skeletonAnimation", &SkelvaneAnimation::m_Skeleton);
}

void SkelvaneAnimation::SetAnimation(std::string_view clip, bool loop, float timeScale) {
    m_Skeleton->SetClip(0, clip, loop).SetTimeScale(timeScale);
}

void SkelvaneAnimation::OnValidate() {
    // Must come before the clip is looked up, which needs a skeleton.
    DefaultToOwnComponent(m_Skeleton, Node());
    if (!m_Skeleton->FindClip(m_Clip))
        throw std::invalid_argument(fmt::format("the skeleton has no clip '{}'", m_Clip));
}

// A clip that a caller sets within these three frames is replaced by `m_Clip` when the wait ends.
void SkelvaneAnimation::OnCreate() {
    constexpr int kDelayFrames = 3;
    Conditional::WaitFrames(kDelayFrames).Do({this, [this] { SetAnimation(m_Clip, true, 1); }});
}

}  // namespace UI
