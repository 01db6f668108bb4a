#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/graphics/GraphicLayer.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Callback.h"

namespace BoardManagement {

class GraphicLayerBatcher;

/// Where one item is drawn: its position on the screen, its rotation and its scale, which it passes on to all the
/// item's layers once a frame, and only when they changed. Its rotation and scale act about its position, so the layers
/// keep their offsets from it. The board content manager pools containers; one is never shared by two items.
///
/// Its animations are filed under one key each for its position, rotation and scale, so that those of one kind can be
/// stopped together. None of them outlives the container's stay with an item.
class ItemContainer {
public:
    explicit ItemContainer(std::weak_ptr<GraphicLayerBatcher> batcher);
    ItemContainer(const ItemContainer&) = delete;
    ItemContainer& operator=(const ItemContainer&) = delete;

    /// In the space of the slots' positions, which is pixels of the screen.
    const Vec3& Position() const { return m_Position; }
    void SetPosition(const Vec3& position);
    const Quat& Rotation() const { return m_Rotation; }
    void SetRotation(const Quat& rotation);
    const Vec3& Scale() const { return m_Scale; }
    /// Stores a z of 1, whatever it is given.
    void SetScale(const Vec3& scale);

    const std::vector<Ref<GraphicLayer>>& GraphicLayers() const { return m_GraphicLayers; }
    int GraphicLayerCount() const { return static_cast<int>(m_GraphicLayers.size()); }
    /// Whether the transformation changed since the layers last followed it.
    bool IsDirty() const { return m_IsDirty; }
    int DynamicCounter() const { return m_DynamicCounter; }
    void SetDynamicCounter(int count);
    std::shared_ptr<GraphicLayerBatcher> Batcher() const { return m_Batcher.lock(); }

    /// The layer was placed about the origin, and is now placed about the container. It takes on the container's
    /// dynamic marks.
    void AddGraphicLayer(GraphicLayer& layer);
    void RemoveGraphicLayer(GraphicLayer& layer);

    /// Places the container without moving its layers, which are where it is already.
    void SetTransformationWithoutNotify(const Vec3& position, const Quat& rotation, const Vec3& scale);
    /// The same for a container and its layers that have been moved together by this much. A change that waits to be
    /// passed on is kept.
    void ShiftWithoutNotify(const Vec3& offset);
    /// Passes the change since the last time on to every layer.
    void ApplyTransformations();

    /// When it is handed out again: it stands at the origin, unturned and at full size.
    void OnRecycled();
    /// When it goes back to its pool. Its animations stop without their end steps, which would reach whatever item has
    /// it next, and their marks go with them.
    void OnReleased();

    /// Marks every layer, now and to come, as moving for as long as the handle is not given back.
    int MarkDynamic();
    /// Logs an exception for a handle that this container has not given out.
    void UnmarkDynamic(int handle);

    void SetPositionTarget(const Tween& tween) const { tween.SetTarget(m_PositionHandle); }
    void SetRotationTarget(const Tween& tween) const { tween.SetTarget(m_RotationHandle); }
    void SetScaleTarget(const Tween& tween) const { tween.SetTarget(m_ScaleHandle); }
    /// These stop without completing, and the end steps run.
    void KillPositionTweens() const { Tweens::KillAll(m_PositionHandle); }
    void KillRotationTweens() const { Tweens::KillAll(m_RotationHandle); }
    void KillScaleTweens() const { Tweens::KillAll(m_ScaleHandle); }

    /// A callback of an animation of this container, which is skipped once the container has gone back to its pool.
    template <class Signature, class Function>
    Callback<Signature> Bound(Function function) const {
        return Callback<Signature>(m_Stay, std::function<Signature>(std::move(function)));
    }

private:
    std::weak_ptr<GraphicLayerBatcher> m_Batcher;
    TweenKey m_PositionHandle = TweenKey::New();
    TweenKey m_RotationHandle = TweenKey::New();
    TweenKey m_ScaleHandle = TweenKey::New();
    /// Lasts as long as the container stays with one item.
    std::shared_ptr<int> m_Stay = std::make_shared<int>();

    std::vector<Ref<GraphicLayer>> m_GraphicLayers;
    Vec3 m_Position{0};
    Quat m_Rotation;
    Vec3 m_Scale{1};
    bool m_IsDirty = false;
    /// What the layers follow now, and the transformation as of the last time they followed.
    Mat4 m_OldTransformation{1};
    Mat4 m_Transformation{1};
    int m_DynamicCounter = 0;
    /// The handles that its marks were given, in the order they were.
    std::vector<int> m_DynamicHandles;
};

}  // namespace BoardManagement
