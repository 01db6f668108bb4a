/*
 * Changes the pivots and anchors of rectangles, and makes up for what that would do to their size
 * or place.
 */
#include "shell/helpers/RectTransformExtensions.h"

namespace Utility::RectTransformExtensions {
namespace {

constexpr Vec2 kCenter(0.5F);

}  // namespace

void StretchToParent(RectTransform& rect) {
    rect.SetPivot(kCenter);
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetOffsets(Vec2(0), Vec2(0));
}

void CenterPivot(RectTransform& rect) {
    // Read before the anchors change, since the size depends on them. Once both anchors meet, the
    // size delta is the size.
    const Vec2 size = rect.Size();
    rect.SetPivot(kCenter);
    rect.SetAnchors(kCenter, kCenter);
    rect.SetSizeDelta(size);
}

void SetPivot(Ref<RectTransform> rect, Vec2 pivot) {
    if (!rect) return;
    // Moving the pivot from 0 to 0.5 on a width of 100 shifts the position by 50.
    const Vec3 position = rect->LocalPosition() + Vec3((pivot - rect->Pivot()) * rect->Size(), 0);
    rect->SetPivot(pivot);
    rect->SetLocalPosition(position);
}

}  // namespace Utility::RectTransformExtensions
