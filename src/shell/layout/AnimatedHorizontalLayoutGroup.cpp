/*
 * Moves the active children towards their packed places, one step per update. Each `Refresh`
 * clears the flag and sets it again if a child was still too far off, and `OnUpdate` goes on for
 * as long as it is set.
 */
#include "shell/layout/AnimatedHorizontalLayoutGroup.h"

#include <cmath>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"

namespace UI {

void AnimatedHorizontalLayoutGroup::Describe(TypeInfo<AnimatedHorizontalLayoutGroup>& type) {
    type.Extends<LayoutGroup>();
    type.Field("Spacing", &AnimatedHorizontalLayoutGroup::m_Spacing);
    type.Field("Sharpness", &AnimatedHorizontalLayoutGroup::m_Sharpness);
    type.Operation("Dirty", &AnimatedHorizontalLayoutGroup::Dirty);
    type.Operation("Refresh", &AnimatedHorizontalLayoutGroup::Refresh);
}

void AnimatedHorizontalLayoutGroup::Refresh() {
    constexpr float kArrivalDistance = 0.5F;

    RectTransform& self = GetTransform();
    float x = Padding().left;
    m_IsDirty = false;
    for (int i = 0; i < Node().ChildCount(); ++i) {
        if (!Node().Child(i).ActiveSelf()) continue;
        RectTransform& child = Node().Child(i).GetTransform();

        const Vec2 position = child.AnchoredPosition();
        if (std::abs(position.x - x) > kArrivalDistance) {
            // At a sharpness of 6 and a frame of 0.02 seconds, a child that is 100 away moves by
            // 12.
            child.SetAnchoredPosition({Lerp(position.x, x, Time::DeltaTime() * m_Sharpness), position.y});
            m_IsDirty = true;
        }
        child.SetSize({child.Size().x, self.Size().y});
        // Adds up the packed places and not the current ones, so the row has its final width while
        // the children still glide.
        x += m_Spacing + child.LocalScale().x * child.Size().x;
    }
    // The loop leaves one spacing too many. Widths of 100 and 50 at full scale, a left padding of
    // 10 and a spacing of 6 bring `x` to 172, and the last child ends at 166.
    ChangeSetting(m_Width, x - m_Spacing + Padding().right);
    self.SetSizeDelta({m_Width, self.SizeDelta().y});
}

void AnimatedHorizontalLayoutGroup::OnUpdate() {
    if (m_IsDirty) Refresh();
}

}  // namespace UI
