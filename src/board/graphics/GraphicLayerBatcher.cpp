/*
 * Sorts layers into canvases keyed by sorting order and by whether they move. A changed layer is
 * queued through its own flag, and a later pass reads its order and state as they are then, so
 * only the last of several changes counts. Pinning moves a layer at once and keeps that pass from
 * touching it until the pin is taken off. The handles live in the runtime, apart from any one
 * batcher.
 */
#include "board/graphics/GraphicLayerBatcher.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace BoardManagement {
namespace {

/// The dynamic handles of the run.
struct DynamicHandles {
    int next = 0;
    /// Ascending, since handles are handed out in order and never again.
    std::vector<int> inUse;
};

constexpr size_t kInitialContainerCapacity = 8;
constexpr size_t kInitialDirtyCapacity = 128;

}  // namespace

GraphicLayerBatcher::GraphicLayerBatcher(Ref<Transform> root) : m_Root(root) {
    m_AllContainerData.reserve(kInitialContainerCapacity);
    m_DirtyGraphicLayers.reserve(kInitialDirtyCapacity);
}

int GraphicLayerBatcher::GetDynamicHandle() {
    auto& handles = Runtime::Get<DynamicHandles>();
    handles.inUse.push_back(handles.next);
    return handles.next++;
}

bool GraphicLayerBatcher::ReleaseDynamicHandle(int handle) {
    std::vector<int>& inUse = Runtime::Get<DynamicHandles>().inUse;
    const auto found = std::ranges::lower_bound(inUse, handle);
    // The binary search yields the first handle that is not smaller, which may be a different one,
    // so the match is checked before erasing.
    if (found == inUse.end() || *found != handle) return false;
    inUse.erase(found);
    return true;
}

int GraphicLayerBatcher::AvailableDynamicHandle() {
    return Runtime::Get<DynamicHandles>().next++;
}

Transform& GraphicLayerBatcher::GetOrCreateContainer(int sortingOrder, bool dynamic) {
    for (const ContainerData& data : m_AllContainerData) {
        // An entry whose canvas has been destroyed is passed over, and a new canvas is made for
        // that order and kind.
        if (data.sortingOrder == sortingOrder && data.isDynamic == dynamic && data.canvas) return *data.canvas;
    }

    SceneNode& node =
        SceneNode::Create(fmt::format("{}_{}", dynamic ? "Dynamic" : "Static", sortingOrder), &m_Root->Node());
    node.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    Transform& canvas = node.GetTransform();
    canvas.SetLocalScale(Vec3(1));
    canvas.SetAnchors(Vec2(0), Vec2(1));
    canvas.SetOffsets(Vec2(0), Vec2(0));

    // Inserting before the first higher order keeps the list ascending: with orders 10, 20, 20 and
    // 30, a new 20 goes in at index 3, just before the 30. The same index then places the node
    // among its siblings.
    const auto later = std::ranges::find_if(
        m_AllContainerData, [sortingOrder](const ContainerData& data) { return data.sortingOrder > sortingOrder; });
    const auto index = static_cast<int>(later - m_AllContainerData.begin());
    m_AllContainerData.insert(later, {canvas, sortingOrder, dynamic});
    node.SetSiblingIndex(index);
    return canvas;
}

void GraphicLayerBatcher::Dirty(GraphicLayer& layer) {
    // The flag stands for an entry in the queue, so a second call before the next pass adds
    // nothing.
    if (std::exchange(layer.m_IsQueued, true)) return;
    m_DirtyGraphicLayers.emplace_back(layer);
}

void GraphicLayerBatcher::ProcessDirtyLayers() {
    // By index, since finding a canvas may make one, and a move may queue more layers.
    for (size_t i = m_DirtyGraphicLayers.size(); i-- > 0;) {
        GraphicLayer* layer = m_DirtyGraphicLayers[i].Get();
        // A pinned layer keeps both its entry and its flag, so it is still waiting when the pin is
        // taken off.
        if (layer && layer->m_IsPinned) continue;
        if (layer) {
            layer->m_IsQueued = false;
            MoveInto(*layer, GetOrCreateContainer(layer->Sorting(), layer->IsDynamic()));
        }
        // Entries are blanked here and erased after the loop, which keeps the indices valid.
        // Layers queued meanwhile land behind the index and wait for the next pass.
        m_DirtyGraphicLayers[i] = nullptr;
    }
    std::erase_if(m_DirtyGraphicLayers, [](const Ref<GraphicLayer>& layer) { return !layer.IsSet(); });
}

void GraphicLayerBatcher::AddLayerConstraint(GraphicLayer& layer, int sortingOrder, bool isDynamic) {
    layer.m_IsPinned = true;
    MoveInto(layer, GetOrCreateContainer(sortingOrder, isDynamic));
}

void GraphicLayerBatcher::RemoveLayerConstraint(GraphicLayer& layer) {
    if (!std::exchange(layer.m_IsPinned, false)) return;
    Dirty(layer);
}

void GraphicLayerBatcher::MoveInto(GraphicLayer& layer, Transform& canvas) {
    Transform& transform = layer.GetTransform();
    if (transform.Parent() == Ref<Transform>(canvas)) return;
    // Keeping the world placement may rewrite the local scale to suit the new parent, so the old
    // one is put back.
    const Vec3 scale = transform.LocalScale();
    layer.Node().SetParent(&canvas.Node(), Keep::WorldPlacement);
    transform.SetLocalScale(scale);
}

}  // namespace BoardManagement
