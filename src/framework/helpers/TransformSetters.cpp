/*
 * Changes single parts of a transform's position or scale by reading the current vector, building
 * an altered copy with the helpers of ValueCopies.h, and writing the whole vector back. Only
 * SetScale skips the read, since it replaces all three parts. Nothing is kept between calls, so
 * the latest write wins.
 */
#include "framework/helpers/TransformSetters.h"

#include "framework/helpers/ValueCopies.h"

namespace OrrinCommon::Helpers {

// The y and z kept here are world coordinates, so under a rotated parent more than the local x may
// change.
void SetPositionX(Transform& transform, float x) {
    transform.SetPosition(WithX(transform.Position(), x));
}

void SetPositionY(Transform& transform, float y) {
    transform.SetPosition(WithY(transform.Position(), y));
}

void SetPositionZ(Transform& transform, float z) {
    transform.SetPosition(WithZ(transform.Position(), z));
}

void SetLocalPositionX(Transform& transform, float x) {
    transform.SetLocalPosition(WithX(transform.LocalPosition(), x));
}

void SetLocalPositionY(Transform& transform, float y) {
    transform.SetLocalPosition(WithY(transform.LocalPosition(), y));
}

void SetLocalPositionZ(Transform& transform, float z) {
    transform.SetLocalPosition(WithZ(transform.LocalPosition(), z));
}

// Moves along the world's x axis, not the transform's own: from x = 2, adding 3 gives 5.
void AddPositionX(Transform& transform, float x) {
    transform.SetPosition(WithXRelative(transform.Position(), x));
}

void AddPositionY(Transform& transform, float y) {
    transform.SetPosition(WithYRelative(transform.Position(), y));
}

void AddPositionZ(Transform& transform, float z) {
    transform.SetPosition(WithZRelative(transform.Position(), z));
}

void SetScale(Transform& transform, const Vec3& scale) {
    transform.SetLocalScale(scale);
}

void SetScaleX(Transform& transform, float x) {
    transform.SetLocalScale(WithX(transform.LocalScale(), x));
}

void SetScaleY(Transform& transform, float y) {
    transform.SetLocalScale(WithY(transform.LocalScale(), y));
}

void SetScaleZ(Transform& transform, float z) {
    transform.SetLocalScale(WithZ(transform.LocalScale(), z));
}

// Both parts go into one copy, so the transform is written once and z keeps its value.
void SetScaleXY(Transform& transform, float x, float y) {
    transform.SetLocalScale(WithXY(transform.LocalScale(), x, y));
}

void SetScaleXZ(Transform& transform, float x, float z) {
    transform.SetLocalScale(WithXZ(transform.LocalScale(), x, z));
}

void SetScaleYZ(Transform& transform, float y, float z) {
    transform.SetLocalScale(WithYZ(transform.LocalScale(), y, z));
}

// The amount is added, not multiplied: a scale of 2 with 0.5 becomes 2.5, not 1.
void AddScaleX(Transform& transform, float x) {
    transform.SetLocalScale(WithXRelative(transform.LocalScale(), x));
}

void AddScaleY(Transform& transform, float y) {
    transform.SetLocalScale(WithYRelative(transform.LocalScale(), y));
}

void AddScaleZ(Transform& transform, float z) {
    transform.SetLocalScale(WithZRelative(transform.LocalScale(), z));
}

}  // namespace OrrinCommon::Helpers
