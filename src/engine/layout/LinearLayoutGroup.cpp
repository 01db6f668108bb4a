/*
 * Adds up what the children ask for along the group's direction, takes the largest request across
 * it, and later divides the actual room by the same figures. The input pass for an axis must run
 * before its arranging pass, which reads the stored totals. `SizesOf` serves both, so a child's
 * share is worked out from the same kind of request that went into the total.
 */
#include "engine/layout/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"

namespace Engine {

void LinearLayoutGroup::Describe(TypeInfo<LinearLayoutGroup>& type) {
    type.Extends<LayoutGroup>();
    type.Field("spacing", &LinearLayoutGroup::m_Spacing);
    type.Field("controlChildWidth", &LinearLayoutGroup::m_ControlChildWidth);
    type.Field("controlChildHeight", &LinearLayoutGroup::m_ControlChildHeight);
    type.Field("expandChildWidth", &LinearLayoutGroup::m_ExpandChildWidth);
    type.Field("expandChildHeight", &LinearLayoutGroup::m_ExpandChildHeight);
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    // Refreshes the child list that `CalculateInput` goes through.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateInput(kHorizontal);
}

LayoutSizes LinearLayoutGroup::SizesOf(const Transform& child, Axis axis) const {
    const float size = child.Size()[axis];
    // A child that is not controlled has its present size as both minimum and preferred size, so
    // it does not shrink with the room.
    LayoutSizes sizes = Controls(axis) ? Layout::Measure(child.Node(), axis) : LayoutSizes{size, size, 0};
    if (axis == kHorizontal ? m_ExpandChildWidth : m_ExpandChildHeight) sizes.flexible = std::max(sizes.flexible, 1.0F);
    return sizes;
}

void LinearLayoutGroup::CalculateInput(Axis axis) {
    const bool isAlong = axis == m_Direction;
    const auto join = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    LayoutSizes total;
    for (const Ref<Transform> child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    // The check for an empty list keeps the unsigned subtraction from wrapping round.
    const size_t gaps = isAlong && !LayoutChildren().empty() ? LayoutChildren().size() - 1 : 0;
    const float fixed = PaddingAlong(axis) + m_Spacing * static_cast<float>(gaps);
    SetLayoutInput(axis, {total.min + fixed, total.preferred + fixed, total.flexible});
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const LayoutSizes total = LayoutInput(axis);
    const float room = GetTransform().Size()[axis];
    // The totals include padding and spacing, so they are compared with the whole size. Two
    // children with minimum 50 and preferred 100, without padding or spacing, get 75 each in a
    // room of 150.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0F) : 0;
    // A spare length of 60 over 3 shares gives 20 per share, so a child with 2 shares grows by 40.
    const float sparePerShare = spare > 0 ? spare / total.flexible : 0;

    // Children that overflow do so at the far end only, where scrolling can reach them.
    float offset = StartOffset(axis, std::min(total.preferred + spare, room) - PaddingAlong(axis));
    for (const Ref<Transform> child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float length = Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * sparePerShare;
        PlaceInCell(*child, axis, offset, length);
        offset += length + m_Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = GetTransform().Size()[axis] - PaddingAlong(axis);
    for (const Ref<Transform> child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        // A flexible child fills the room and others stop at their preferred size, but the minimum
        // wins even if it overflows: room 100, preferred 140 and minimum 120 give 120.
        const float length = std::max(sizes.min, sizes.flexible > 0 ? room : std::min(room, sizes.preferred));
        PlaceInCell(*child, axis, StartOffset(axis, length), length);
    }
}

void LinearLayoutGroup::PlaceInCell(Transform& child, Axis axis, float offset, float length) const {
    const float size = Controls(axis) ? length : child.Size()[axis];
    // An uncontrolled child is aligned inside its cell: 40 wide in a cell of 100 with a share of
    // one half, it moves by 30.
    SetChildAlongAxis(child, axis, offset + (length - size) * LeadingShare(ChildAlignment())[axis], size);
}

}  // namespace Engine
