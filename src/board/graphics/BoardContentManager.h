#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "board/core/BoardSlot.h"
#include "board/graphics/GraphicLayerBatcher.h"
#include "board/graphics/ItemContainer.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"
#include "events/records/PresentationEvents.h"

namespace BoardManagement {

/// Draws the items of one board. It lends the items' components their layers and countdown rings, and moves the
/// items' containers with the board's events: it lifts a dragged item and keeps it under the finger, flies items to
/// where they go, pops new ones in, squashes a tapped one and places the selection frame. Late in each frame it passes
/// the containers' changes on to their layers and has the layers batched.
///
/// Each board has its own, on its own channel. Layers and containers are pooled for the run.
class BoardContentManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<BoardContentManager>& type);

    /// The item that the player drags on any board, or null; one that has been destroyed is none.
    static std::shared_ptr<ItemInstance> DraggedItem();

    /// Null when the item has none and none is to be made.
    std::shared_ptr<ItemContainer> GetItemContainer(const std::shared_ptr<ItemInstance>& item, bool createIfNotExists);
    /// `size` is in slots and `offset` in half slots, from the item's middle.
    Ref<GraphicLayer> CreateGraphic(const std::shared_ptr<ItemInstance>& item, Ref<Sprite> sprite, Vec2 size,
                                    Vec2 offset, int sortingOrder, bool dynamic);
    /// Fades the layer out, and gives it back to the pool with the container that it leaves empty.
    void DestroyGraphic(const std::shared_ptr<ItemInstance>& item, Ref<GraphicLayer> layer);

    /// `percentage` is the share of the ring that shows.
    void CreateTimer(const std::shared_ptr<ItemInstance>& item, float percentage);
    void UpdateTimer(const std::shared_ptr<ItemInstance>& item, float percentage);
    void DestroyTimer(const std::shared_ptr<ItemInstance>& item);

    GraphicLayerBatcher& Batcher() const { return *m_Batcher; }
    /// In the order they were handed out.
    const std::vector<std::shared_ptr<ItemContainer>>& ContainersInUse() const { return m_ContainersInUse; }

private:
    void OnValidate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    /// A board that goes takes its drag with it.
    void OnDestroy() override;

    void OnEndDrag(EndDragEvent& evt);
    void OnMerge(MergeEvent& evt);
    void OnMove(MoveEvent& evt);
    void OnSwap(SwapEvent& evt);
    void OnCreateInstance(CreateInstanceEvent& evt);
    void OnDestroyInstance(DestroyInstanceEvent& evt);
    void OnDragFail(DragFailEvent& evt);
    void OnCreateGraphic(CreateGraphicEvent& evt);
    void OnDestroyGraphic(DestroyGraphicEvent& evt);
    void OnCreateTimer(CreateTimerEvent& evt);
    void OnUpdateTimer(UpdateTimerEvent& evt);
    void OnDestroyTimer(DestroyTimerEvent& evt);
    void OnRequestItemContentContainer(RequestItemContentContainerEvent& evt);
    void OnBeginDrag(BeginDragEvent& evt);
    void OnSourceSpawn(SourceSpawnEvent& evt);
    void OnSelectSlot(SelectSlotEvent& evt);

    /// Flies the item that stands on `from` to `to`.
    void Fly(Ref<BoardSlot> from, Ref<BoardSlot> to);
    void FollowPointer();
    /// Stops following the pointer; the item stays where the pointer left it.
    void EndDrag();
    /// Moves every container by as much as the board has moved since the last frame.
    void FollowLayout();
    void OnFadedOut(const std::shared_ptr<ItemInstance>& item, Ref<GraphicLayer> layer);

    Ref<GraphicLayer> RecycleGraphicLayer();
    void ReleaseGraphicLayer(GraphicLayer& layer);
    std::shared_ptr<ItemContainer> RecycleItemContainer();
    void ReleaseItemContainer(const std::shared_ptr<ItemContainer>& container);
    /// When its item has no layer left, and none that is fading.
    void ReleaseIfEmpty(const std::shared_ptr<ItemInstance>& item);

    int m_EventChannel = Channel::kBoard;
    Ref<Transform> m_ContentRoot;
    /// Without one there is no frame and no squash of a tap.
    Ref<Transform> m_SelectionGraphicTransform;
    Ref<GraphicLayer> m_GraphicLayerTemplate;
    Vec2 m_TimerSize{0.375F};
    Vec2 m_TimerOffset{0.6F};
    int m_TimerSortingOrder = GraphicLayer::kTimer;

    std::shared_ptr<GraphicLayerBatcher> m_Batcher;
    /// A layer of size 1.
    Vec2 m_SlotSize{0};
    std::vector<Ref<GraphicLayer>> m_GraphicLayerPool;
    std::vector<std::shared_ptr<ItemContainer>> m_ItemContainerPool;
    std::vector<std::shared_ptr<ItemContainer>> m_ContainersInUse;
    std::unordered_map<std::shared_ptr<ItemInstance>, std::shared_ptr<ItemContainer>> m_ContainersByItems;
    std::unordered_map<std::shared_ptr<ItemInstance>, Ref<GraphicLayer>> m_TimerGraphicsByItems;
    std::vector<Ref<GraphicLayer>> m_LayersBeingDestroyed;

    float m_DragPercent = 0;
    Tween m_DragPercentTweener;
    /// Whether the item that is dragged stands on this board.
    bool m_IsFollowing = false;
    Ref<Sprite> m_TimerSprite;
    Ref<Transform> m_SampleBoardSlot;
    Vec3 m_SampleBoardSlotKnownPosition{0};
};

}  // namespace BoardManagement
