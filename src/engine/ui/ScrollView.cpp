/*
 * Scrolls content by drag, fling and wheel through one cycle: MotionAlong builds a ScrollMotion
 * for an axis from the content's position and m_Velocity, the caller changes it, and Apply writes
 * both back. During a drag OnDrag moves the content and sums the way in m_DraggedThisFrame, which
 * OnLateUpdate turns into a velocity. Once the drag is over, OnLateUpdate lets the content coast
 * or spring back. It also reports changes of position, whoever made them.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {
namespace {

constexpr std::array kAxes{0, 1};
/// About how many of the last seconds of a drag decide the speed of the fling.
constexpr float kFlingMemory = 0.04F;
/// A press on content that moves faster than this is meant to stop it, not to click whatever is passing by.
constexpr float kCatchSpeed = 300;

// A tie, and so a zero direction too, counts as vertical.
int MainAxis(Vec2 direction) {
    return std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
}

Ref<ScrollView> Enclosing(const ScrollView& view) {
    return FindHandler<ScrollView>(view.Node().Parent());
}

}  // namespace

void ScrollView::Describe(TypeInfo<ScrollView>& type) {
    type.Field("content", &ScrollView::m_Content);
    type.Field("horizontal", &ScrollView::m_Horizontal);
    type.Field("vertical", &ScrollView::m_Vertical);
    type.Field("inertia", &ScrollView::m_Inertia);
    type.Field("elastic", &ScrollView::m_Elastic);
    type.Field("wheelStep", &ScrollView::m_WheelStep);
    type.Field("onValueChanged", &ScrollView::m_OnValueChanged);
    type.Operation("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition);
    type.Operation("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized(0);
    if (!Viewport()) return normalized;
    for (const int axis : kAxes) {
        const ScrollMotion motion = MotionAlong(axis);
        // The content moves towards min as the view goes right or up, hence the reversed order.
        // With min -300, max 0 and position -75 this gives 75 / 300 = 0.25. An overstretched
        // position falls outside 0 to 1.
        if (motion.max > motion.min) normalized[axis] = (motion.max - motion.position) / (motion.max - motion.min);
    }
    return normalized;
}

void ScrollView::OnValidate() {
    if (!Viewport() || !Viewport()->Node().IsWithin(Node())) {
        throw std::invalid_argument("its content must be a node below it");
    }
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    for (Ref<ScrollView> view = this; view; view = Enclosing(*view)) {
        // Enclosing views are caught by the same press. The speed has to be read before
        // StopMovement sets it to zero.
        if (glm::length(view->m_Velocity) > kCatchSpeed) event.eligibleForClick = false;
        view->StopMovement();
    }
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const bool isAcross = !Scrolls(MainAxis(event.position - event.pressPosition));
    // Passed on only if something above handles drags. Otherwise this view keeps the drag, though
    // its main direction is one it does not scroll in.
    if (isAcross && FindHandler<IDragHandler>(Node().Parent())) return event.PassDragOn();
    m_IsDragging = true;
    event.eligibleForClick = false;
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!Viewport()) return;
    // Both ends of the step are converted, since delta is in screen pixels and the content moves
    // in the viewport's units.
    const std::optional<Vec2> from = ScreenToLocal(*Viewport(), event.position - event.delta);
    const std::optional<Vec2> to = ScreenToLocal(*Viewport(), event.position);
    if (!from || !to) return;

    for (const int axis : kAxes) {
        if (!Scrolls(axis)) continue;
        ScrollMotion motion = MotionAlong(axis);
        const float before = motion.position;
        motion.Drag((*to - *from)[axis]);
        // Counts the way of the content, not of the finger, so resistance beyond an end also slows
        // the fling. Several drags in one frame add up.
        m_DraggedThisFrame[axis] += motion.position - before;
        Apply(axis, motion);
    }
}

void ScrollView::OnEndDrag(PointerEvent& /*event*/) {
    m_IsDragging = false;
    // A release that comes a frame after the last movement is no sign that the finger had stopped.
    if (m_DraggedThisFrame != Vec2(0)) MeasureDrag(Time::UnscaledDeltaTime());
    // Without inertia only the velocity goes: elastic content beyond an end still springs back in
    // OnLateUpdate.
    if (!m_Inertia || !IsActiveAndEnabled()) StopMovement();
}

void ScrollView::OnScroll(Vec2 notches) {
    int axis = MainAxis(notches);
    // Turning the wheel away from the player leads towards the top, and in a row towards the left.
    const float distance = -notches[axis] * m_WheelStep;
    const bool isAcross = !Scrolls(axis);
    if (isAcross && Enclosing(*this)) return Enclosing(*this)->OnScroll(notches);
    if (isAcross) axis = 1 - axis;
    if (!Scrolls(axis)) return;

    ScrollMotion motion = MotionAlong(axis);
    // One notch up with a step of 120 makes the distance -120, which lowers a column to show what
    // is above. In a row the sign flips, and +120 moves it right to show what is on the left. The
    // clamp keeps the wheel from overstretching.
    motion.position = std::clamp(motion.position + (isAcross ? -distance : distance), motion.min, motion.max);
    motion.velocity = 0;
    Apply(axis, motion);
}

void ScrollView::OnEnable() {
    StopMovement();
    // Taken as already reported, so that enabling the view raises no event by itself.
    if (m_Content) m_ReportedPosition = m_Content->AnchoredPosition();
}

void ScrollView::OnLateUpdate() {
    if (!Viewport()) return;
    const float seconds = Time::UnscaledDeltaTime();
    // Runs in frames without movement too, so the speed dies away while the finger rests.
    if (m_IsDragging) MeasureDrag(seconds);

    for (const int axis : kAxes) {
        if (m_IsDragging || !Scrolls(axis)) continue;
        ScrollMotion motion = MotionAlong(axis);
        motion.Advance(seconds);
        Apply(axis, motion);
    }

    const Vec2 position = m_Content->AnchoredPosition();
    // The new position is stored before the listeners run, so if one of them moves the content,
    // that is reported in the next late update.
    if (std::exchange(m_ReportedPosition, position) != position) m_OnValueChanged.Invoke(NormalizedPosition());
}

ScrollMotion ScrollView::MotionAlong(int axis) const {
    const Transform& content = *m_Content;
    const Rect& view = Viewport()->GetRect();
    // Nothing here depends on the position itself, whose rounding would keep the ends from standing still.
    const Vec2 anchor =
        view.PointAt(content.AnchorMin() + (content.AnchorMax() - content.AnchorMin()) * content.Pivot());
    const Vec2 scale = content.LocalScale();

    // At min the upper edges of content and viewport meet, at max the lower ones. With a viewport
    // from 0 to 100, the anchor at 0 and unscaled content from 0 to 400, they are -300 and 0.
    float min = (view.Max() - anchor - content.GetRect().Max() * scale)[axis];
    float max = (view.Min() - anchor - content.GetRect().Min() * scale)[axis];
    // Content that fits has its ends crossed, so both become one resting place. Content from -20
    // to 20 in that viewport gives 80 and 20, and a pivot of 0.5 puts it at 50, the centre.
    if (min > max) min = max = LerpUnclamped(max, min, content.Pivot()[axis]);
    return {content.AnchoredPosition()[axis], m_Velocity[axis], min, max, m_Elastic};
}

void ScrollView::Apply(int axis, const ScrollMotion& motion) {
    Vec2 position = m_Content->AnchoredPosition();
    position[axis] = motion.position;
    m_Content->SetAnchoredPosition(position);
    m_Velocity[axis] = motion.velocity;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!Viewport()) return;
    ScrollMotion motion = MotionAlong(axis);
    motion.position = Lerp(motion.max, motion.min, position);
    motion.velocity = 0;
    Apply(axis, motion);
}

void ScrollView::MeasureDrag(float seconds) {
    // With no time passed there is no speed to take, and the way gathered so far is kept for the
    // next measurement.
    if (seconds <= 0) return;
    const Vec2 speed = std::exchange(m_DraggedThisFrame, Vec2(0)) / seconds;
    // The old velocity fades with time, not per frame: after 0.04 seconds it keeps about 37% of
    // its weight, and the new speed has the other 63%.
    m_Velocity = Lerp(speed, m_Velocity, std::exp(-seconds / kFlingMemory));
}

}  // namespace Engine
