/*
 * Gathers the children that take part in layout and offers derived groups the arithmetic for
 * padding, alignment and placement. The list is filled in the horizontal input pass and reused by
 * the later passes, so an override of that pass must call this one first.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/content/TypeInfo.h"
#include "engine/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::m_Padding);
    type.Field("childAlignment", &LayoutGroup::m_ChildAlignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_LayoutChildren.clear();
    for (const auto& child : Node().Children()) {
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        // A disabled element's ignore flag has no effect.
        const bool isIgnored = element && element->Enabled() && element->IgnoreLayout();
        if (child->ActiveSelf() && !isIgnored) m_LayoutChildren.emplace_back(child->GetTransform());
    }
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == kHorizontal ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
}

float LayoutGroup::StartOffset(Axis axis, float length) const {
    // With size 300, padding of 10 on each side and length 200, 80 is free; a share of one half
    // starts the content at 10 + 40 = 50.
    const float free = GetTransform().Size()[axis] - PaddingAlong(axis) - length;
    return (axis == kHorizontal ? m_Padding.left : m_Padding.top) + free * LeadingShare(m_ChildAlignment)[axis];
}

void LayoutGroup::SetChildAlongAxis(Transform& child, Axis axis, float offset, float size) {
    const auto replaced = [axis](Vec2 vector, float value) {
        vector[axis] = value;
        return vector;
    };
    const float anchor = axis == kHorizontal ? 0 : 1;
    // Offsets count downwards but y grows upwards: offset 10 and size 30 put the lower edge at
    // -40.
    const float lowerEdge = axis == kHorizontal ? offset : -offset - size;
    child.SetAnchors(replaced(child.AnchorMin(), anchor), replaced(child.AnchorMax(), anchor));
    child.SetSizeDelta(replaced(child.SizeDelta(), size));
    child.SetAnchoredPosition(replaced(child.AnchoredPosition(), lowerEdge + size * child.Pivot()[axis]));
}

}  // namespace Engine
