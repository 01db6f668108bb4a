#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where a node is: its position, rotation and scale within its parent, and the rectangle that it covers.
///
/// The anchors are two fractions of the parent's rectangle. The node's rectangle is as large as the space between them
/// plus `SizeDelta`, and its pivot, the origin of its own space, lies `AnchoredPosition` from the same fraction of that
/// space. Outside the interface the rectangles stay empty, and the anchored position is simply the local one.
class Transform final : public Component {
public:
    static void Describe(TypeInfo<Transform>& type);

    /// None at the top of a scene.
    Ref<Transform> Parent() const;

    Vec3 LocalPosition() const { return {m_AnchorPoint + m_AnchoredPosition, m_Depth}; }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vec3& scale);

    /// In the world, which for the interface is the pixels of the screen.
    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    /// The node's own z, y and x axes in the world, each of length 1.
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    /// The product of all scales up to the root, which is exact unless a rotation lies between uneven scales.
    Vec3 LossyScale() const;

    const Mat4& LocalToWorld() const {
        if (m_IsMatrixStale) RefreshMatrix();
        return m_LocalToWorld;
    }
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Gives 0 on an axis that is scaled to nothing.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    Vec2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    /// Keeps the anchored position, so the rectangle moves.
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower anchor to the bottom-left corner. Setting one offset leaves the other corner in place.
    Vec2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    /// From the upper anchor to the top-right corner.
    Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The rectangle in the node's own space.
    const Rect& GetRect() const { return m_Rect; }
    Vec2 Size() const { return m_Rect.Size(); }
    /// Gives the rectangle this size, whatever the anchors are.
    void SetSize(Vec2 size);
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the world corners.
    Rect WorldBounds() const;

    /// Takes over every local value of `other`.
    void CopyFrom(const Transform& other);

private:
    friend class SceneNode;

    Vec2 AnchorSpan() const;
    /// Works out the rectangle again, and those of the children if it has changed.
    void RefreshRect();
    void InvalidateMatrix();
    void RefreshMatrix() const;
    void DestroyNow() override;

    /// Also set at the top of a scene, where it is the scene's unmoving root.
    const Transform* m_Parent = nullptr;
    mutable Mat4 m_LocalToWorld{1};
    mutable bool m_IsMatrixStale = true;

    Vec2 m_AnchoredPosition{0};
    float m_Depth = 0;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    Vec2 m_AnchorMin{0.5F};
    Vec2 m_AnchorMax{0.5F};
    Vec2 m_Pivot{0.5F};
    Vec2 m_SizeDelta{0};

    /// Where the anchored position is measured from, in the parent's space.
    Vec2 m_AnchorPoint{0};
    Rect m_Rect;
};

/// Every transform has a rectangle. This name is for where the rectangle is what matters.
using RectTransform = Transform;

}  // namespace Engine
