/*
 * Places a node relative to its parent and works out its rectangle from anchors, pivot and size
 * delta. Matrices are lazy: a setter only marks them stale down the tree, and RefreshMatrix
 * rebuilds one from the parent's. Rectangles are eager: RefreshRect recomputes this one and, if it
 * changed, those of the children before any hook hears of it. The position is stored as an offset
 * from the anchor point, so it follows the parent's rectangle.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneNode.h"

namespace Engine {

void Transform::Describe(TypeInfo<Transform>& type) {
    type.Operation("SetPosition", &Transform::SetPosition);
    type.Operation("SetLocalPosition", &Transform::SetLocalPosition);
    type.Operation("SetLocalEulerAngles", &Transform::SetLocalEulerAngles);
    type.Operation("SetLocalScale", &Transform::SetLocalScale);
}

Ref<Transform> Transform::Parent() const {
    const Ref<SceneNode> parent = Node().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (position == LocalPosition()) return;
    // With the anchor point at (100, 50), a local position of (130, 40) is stored as (30, -10).
    m_AnchoredPosition = Vec2(position) - m_AnchorPoint;
    m_Depth = position.z;
    InvalidateMatrix();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) InvalidateMatrix();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_LocalScale, scale) != scale) InvalidateMatrix();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's rotation, as these are unit quaternions; normalizing keeps
    // rounding errors from building up.
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::LossyScale() const {
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

// Converts from the top of the tree downwards, undoing position, rotation and scale at each level.
// With position 10 and scale 2 on an axis and no rotation, world 14 becomes 2. An axis scaled to 0
// gives 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(m_LocalRotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_LocalScale[axis] != 0 ? local[axis] / m_LocalScale[axis] : 0;
    return local;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    RefreshRect();
}

void Transform::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    RefreshRect();
}

void Transform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_AnchoredPosition, position) != position) InvalidateMatrix();
}

void Transform::SetSizeDelta(Vec2 delta) {
    m_SizeDelta = delta;
    RefreshRect();
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    // The offsets are measured from the anchors to the corners. Offsets 10 and -10 with pivot 0.5
    // give size delta -20 and position 0: below a parent 200 wide with anchors 0 and 1, a width of
    // 180, inset by 10 on both sides.
    SetAnchoredPosition(min + (max - min) * m_Pivot);
    SetSizeDelta(max - min);
}

void Transform::SetSize(Vec2 size) {
    // In a parent 200 wide with anchors 0 and 1, a width of 150 is stored as -50, so it still
    // follows later changes of the parent.
    SetSizeDelta(size - AnchorSpan());
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    const Vec2 min = m_Rect.Min();
    const Vec2 max = m_Rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect Transform::WorldBounds() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::Between(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

void Transform::CopyFrom(const Transform& other) {
    m_AnchoredPosition = other.m_AnchoredPosition;
    m_Depth = other.m_Depth;
    m_LocalRotation = other.m_LocalRotation;
    m_LocalScale = other.m_LocalScale;
    m_AnchorMin = other.m_AnchorMin;
    m_AnchorMax = other.m_AnchorMax;
    m_Pivot = other.m_Pivot;
    m_SizeDelta = other.m_SizeDelta;
    // Needed besides RefreshRect, which does not notice a new rotation, scale, depth or anchored
    // position.
    InvalidateMatrix();
    RefreshRect();
}

Vec2 Transform::AnchorSpan() const {
    return m_Parent ? m_Parent->Size() * (m_AnchorMax - m_AnchorMin) : Vec2(0);
}

void Transform::RefreshRect() {
    const Vec2 anchorPoint =
        m_Parent ? m_Parent->m_Rect.PointAt(m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot) : Vec2(0);
    if (std::exchange(m_AnchorPoint, anchorPoint) != anchorPoint) InvalidateMatrix();

    const Vec2 size = AnchorSpan() + m_SizeDelta;
    // The pivot is the origin: a width of 200 with pivot 0.25 reaches from -50 to 150.
    const Rect rect{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // The children's rectangles depend on this one alone, so an equal result ends the descent.
    if (std::exchange(m_Rect, rect) == rect) return;

    // By index, because the hooks that this leads to may add children.
    for (int i = 0; i < Node().ChildCount(); ++i) Node().Child(i).GetTransform().RefreshRect();
    Node().Notify(&SceneBehaviour::OnRectChanged);
    if (m_Parent) m_Parent->Node().Notify(&SceneBehaviour::OnChildRectChanged);
}

void Transform::InvalidateMatrix() {
    // A stale matrix has only stale matrices below it, since none is refreshed without its parent's.
    if (std::exchange(m_IsMatrixStale, true)) return;
    // Walking the list directly is fine here, as no hook runs on the way.
    for (const auto& child : Node().Children()) child->GetTransform().InvalidateMatrix();
}

void Transform::RefreshMatrix() const {
    const Mat4 local = Trs(LocalPosition(), m_LocalRotation, m_LocalScale);
    m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    m_IsMatrixStale = false;
}

void Transform::DestroyNow() {
    // The node and its children's transforms hold plain pointers to this one, so it goes only when
    // the node does.
    throw std::logic_error("A transform cannot be destroyed without its node: " + Node().Path());
}

}  // namespace Engine
