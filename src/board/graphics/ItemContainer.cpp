/*
 * Carries one transformation for a group of layers that are not its children. Setters only store
 * values and raise a flag; applying them works out the change since the last time and multiplies
 * it onto each layer. The matrix last applied therefore has to match where the layers really
 * stand, and the methods that skip the layers update it themselves. Dynamic marks are counted here
 * and copied to the layers, including those added later.
 */
#include "board/graphics/ItemContainer.h"

#include <algorithm>
#include <stdexcept>

#include "board/graphics/GraphicLayerBatcher.h"
#include "engine/core/Log.h"
#include "framework/helpers/MatrixExtensions.h"

namespace BoardManagement {
namespace {

constexpr size_t kInitialLayerCapacity = 4;

/// Moves a layer as the matrix says, about the origin of the screen.
void Apply(GraphicLayer& layer, const Mat4& change) {
    Transform& transform = layer.SelfTransform();
    const Mat4 placed = Trs(transform.Position(), transform.Rotation(), transform.LocalScale());
    // The change is multiplied from the left, so it acts in the space of the positions and not in
    // the layer's own axes.
    TransformExtensions::FromMatrix(transform, change * placed);
}

}  // namespace

ItemContainer::ItemContainer(std::weak_ptr<GraphicLayerBatcher> batcher) : m_Batcher(std::move(batcher)) {
    m_GraphicLayers.reserve(kInitialLayerCapacity);
}

void ItemContainer::SetPosition(const Vec3& position) {
    m_Position = position;
    m_IsDirty = true;
}

void ItemContainer::SetRotation(const Quat& rotation) {
    m_Rotation = rotation;
    m_IsDirty = true;
}

void ItemContainer::SetScale(const Vec3& scale) {
    m_Scale = Vec3(scale.x, scale.y, 1);
    m_IsDirty = true;
}

void ItemContainer::SetDynamicCounter(int count) {
    m_DynamicCounter = std::clamp(count, 0, GraphicLayer::kMaxDynamicCount);
}

void ItemContainer::AddGraphicLayer(GraphicLayer& layer) {
    if (std::ranges::find(m_GraphicLayers, Ref<GraphicLayer>(layer)) != m_GraphicLayers.end()) {
        Log::Exception(std::logic_error("Trying to add duplicate graphic layer to item container."));
        return;
    }
    // The last applied matrix is used, not the newest values, because a waiting change still
    // reaches this layer. If the container was applied at x 100 and has since been set to 130, a
    // layer at 5 goes to 105 now and to 135 with the next pass.
    Apply(layer, m_OldTransformation);
    // Gives the layer the marks made before it joined, so that a later unmark takes off one that
    // it really has.
    layer.MarkDynamicMultiple(m_DynamicCounter);
    m_GraphicLayers.emplace_back(layer);
}

void ItemContainer::RemoveGraphicLayer(GraphicLayer& layer) {
    std::erase(m_GraphicLayers, Ref<GraphicLayer>(layer));
}

void ItemContainer::SetTransformationWithoutNotify(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    m_Position = position;
    m_Rotation = rotation;
    m_Scale = scale;
    m_Transformation = Trs(position, rotation, scale);
    // With both matrices equal, the next pass starts from this placement and the layers do not
    // jump.
    m_OldTransformation = m_Transformation;
    m_IsDirty = false;
}

void ItemContainer::ShiftWithoutNotify(const Vec3& offset) {
    const Mat4 shift = Trs(offset, Quat(), Vec3(1));
    m_Position += offset;
    // Both matrices take the same shift, so a waiting change keeps its size: a move from 100 to
    // 130, shifted by 10, becomes one from 110 to 140.
    m_Transformation = shift * m_Transformation;
    m_OldTransformation = shift * m_OldTransformation;
}

void ItemContainer::ApplyTransformations() {
    m_IsDirty = false;
    m_Transformation = Trs(m_Position, m_Rotation, m_Scale);
    // Undoes the old placement, then applies the new one. For a container going from x 100 at
    // scale 1 to x 130 at scale 2, a layer at 105 is 5 away, so it lands at 130 + 10 = 140.
    const Mat4 change = m_Transformation * glm::inverse(m_OldTransformation);
    for (const Ref<GraphicLayer>& layer : m_GraphicLayers) {
        if (GraphicLayer* each = layer.Get()) Apply(*each, change);
    }
    m_OldTransformation = m_Transformation;
}

void ItemContainer::OnRecycled() {
    m_IsDirty = false;
    m_Transformation = Mat4(1);
    // As the identity, this leaves the first layers added where they were placed, until the
    // container is given a position.
    m_OldTransformation = Mat4(1);
    m_Position = Vec3(0);
    m_Rotation = Quat();
    m_Scale = Vec3(1);
}

void ItemContainer::OnReleased() {
    // Their callbacks share the stay, so they are skipped from now on, and the stopped tweens are freed.
    m_Stay = std::make_shared<int>();
    KillPositionTweens();
    KillRotationTweens();
    KillScaleTweens();
    // Takes the handles out of the list for the whole run, where they would otherwise stay in use.
    for (const int handle : m_DynamicHandles) GraphicLayerBatcher::ReleaseDynamicHandle(handle);
    m_DynamicHandles.clear();
    m_DynamicCounter = 0;
    m_GraphicLayers.clear();
}

int ItemContainer::MarkDynamic() {
    const int handle = GraphicLayerBatcher::GetDynamicHandle();
    m_DynamicHandles.push_back(handle);
    for (const Ref<GraphicLayer>& layer : m_GraphicLayers) {
        if (GraphicLayer* each = layer.Get()) each->MarkDynamicNoHandle();
    }
    // Raised after the loop over the present layers; layers that join later get the mark from this
    // counter.
    SetDynamicCounter(m_DynamicCounter + 1);
    return handle;
}

void ItemContainer::UnmarkDynamic(int handle) {
    const auto mark = std::ranges::find(m_DynamicHandles, handle);
    // The container's own list is checked first, so a handle that belongs to another container or
    // to a single layer is not released here.
    if (mark == m_DynamicHandles.end() || !GraphicLayerBatcher::ReleaseDynamicHandle(handle)) {
        Log::Exception(std::logic_error("Trying to unmark dynamic item container with invalid handle."));
        return;
    }
    m_DynamicHandles.erase(mark);
    SetDynamicCounter(m_DynamicCounter - 1);
    for (const Ref<GraphicLayer>& layer : m_GraphicLayers) {
        if (GraphicLayer* each = layer.Get()) each->UnmarkDynamicNoHandle();
    }
}

}  // namespace BoardManagement
