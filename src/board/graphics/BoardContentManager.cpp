/*
 * Shows a board's items by giving each one a container of pooled graphic layers, and moves those
 * containers as board events arrive on its channel. The events create, animate and release
 * containers and layers; once a frame `OnLateUpdate` shifts them with the layout, lets the dragged
 * one follow the pointer, applies what changed and then batches the layers. A layer that is
 * destroyed fades out first, and the container goes back to its pool with its last layer. The
 * dragged item is shared by all boards, while `m_IsFollowing` tells whether this one is moving it.
 */
#include "board/graphics/BoardContentManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "board/graphics/ItemContainerExtensions.h"
#include "engine/content/TypeInfo.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "events/settings/GlobalSettings.h"
#include "framework/helpers/RequireFields.h"
#include "items/database/RuntimeDatabase.h"
#include "shell/helpers/UIExtensions.h"

namespace BoardManagement {
namespace {

using AssetManagement::RuntimeDatabase;

constexpr float kFlightSeconds = 0.3F;
constexpr float kLiftSeconds = 0.25F;
constexpr float kFadeOutSeconds = 0.12F;
constexpr float kSelectionSeconds = 0.1F;

/// A new item grows from next to nothing back to full size.
constexpr Vec2 kPopInScale{0.01F};
constexpr float kPopInSeconds = 1.25F;
constexpr float kPopInFrequency = 20;
constexpr float kTapSeconds = 0.6F;
constexpr float kTapFrequency = 32;
constexpr float kSquashDisturbance = 0.6F;
constexpr float kSquashThreshold = 0.001F;
constexpr float kSquashIntroSmoothing = 0.1F;

// Room reserved at the start to spare reallocations, not limits: the collections grow beyond it
// when needed.
constexpr size_t kLayerPoolCapacity = 128;
constexpr size_t kContainerCapacity = 64;
constexpr size_t kContainersByItemsCapacity = 100;
constexpr size_t kTimerCapacity = 32;

/// What every board of the run shares: only one item can be dragged at a time.
struct Drag {
    // Weak, so that a drag does not keep its item alive.
    std::weak_ptr<ItemInstance> item;
};

}  // namespace

void BoardContentManager::Describe(TypeInfo<BoardContentManager>& type) {
    type.Field("m_EventChannel", &BoardContentManager::m_EventChannel);
    type.Field("m_ContentRoot", &BoardContentManager::m_ContentRoot);
    type.Field("m_SelectionGraphicTransform", &BoardContentManager::m_SelectionGraphicTransform);
    type.Field("m_GraphicLayerTemplate", &BoardContentManager::m_GraphicLayerTemplate);
    type.Field("m_TimerSize", &BoardContentManager::m_TimerSize);
    type.Field("m_TimerOffset", &BoardContentManager::m_TimerOffset);
    type.Field("m_TimerSortingOrder", &BoardContentManager::m_TimerSortingOrder);
}

// An item can be destroyed while something still holds a pointer to it, so a successful lock is
// not enough and the flag is checked as well.
std::shared_ptr<ItemInstance> BoardContentManager::DraggedItem() {
    std::shared_ptr<ItemInstance> item = Runtime::Get<Drag>().item.lock();
    return item && !item->IsDestroyed() ? item : nullptr;
}

void BoardContentManager::OnValidate() {
    // Comes first because the next check dereferences the template.
    RequireFields({{"m_ContentRoot", m_ContentRoot}, {"m_GraphicLayerTemplate", m_GraphicLayerTemplate}});
    // A layer that is no image fails here, and not when an item first needs one.
    if (!m_GraphicLayerTemplate->Node().GetComponent<Image>()) {
        throw std::invalid_argument("m_GraphicLayerTemplate needs an Image");
    }
}

void BoardContentManager::OnStart() {
    // The batcher has to exist before the listeners are added, as containers and layers are made
    // with it.
    m_Batcher = std::make_shared<GraphicLayerBatcher>(m_ContentRoot);
    m_GraphicLayerPool.reserve(kLayerPoolCapacity);
    m_ItemContainerPool.reserve(kContainerCapacity);
    m_ContainersInUse.reserve(kContainerCapacity);
    m_ContainersByItems.reserve(kContainersByItemsCapacity);
    m_TimerGraphicsByItems.reserve(kTimerCapacity);

    if (m_SelectionGraphicTransform) m_SelectionGraphicTransform->SetSize(BoardSlot::Size());
    m_SlotSize = BoardSlot::Size() * GlobalSettings::Get().BoardItemIconSizeMultiplier;
    // Without a database the sprite stays unset, and timer rings are created with a null sprite,
    // which `SetSpriteNullSafe` is given to handle.
    if (const auto database = RuntimeDatabase::Instance()) m_TimerSprite = database->TimerSprite();

    // Every listener below is bound to this one channel, so boards with different channels do not
    // react to each other's items.
    const int channel = m_EventChannel;
    GEM::AddListener(Bind<&BoardContentManager::OnEndDrag>(this), Priority::Critical, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnMerge>(this), Priority::VeryHigh, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnMove>(this), Priority::High, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnSwap>(this), Priority::High, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnCreateInstance>(this), Priority::High, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnDestroyInstance>(this), Priority::High, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnDragFail>(this), Priority::Normal, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnCreateGraphic>(this), Priority::Normal, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnDestroyGraphic>(this), Priority::Normal, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnCreateTimer>(this), Priority::Normal, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnUpdateTimer>(this), Priority::Normal, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnDestroyTimer>(this), Priority::Normal, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnRequestItemContentContainer>(this), Priority::Normal, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnBeginDrag>(this), Priority::Low, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnSourceSpawn>(this), Priority::Low, channel);
    GEM::AddListener(Bind<&BoardContentManager::OnSelectSlot>(this), Priority::Low, channel);

    const auto slots = RequestSlotsEvent::Get().SendGlobal(channel);
    if (slots->slots && !slots->slots->empty() && slots->slots->front()) {
        // One slot stands for the whole layout: `FollowLayout` compares its position with the one
        // stored here. If the request brings no slots, the sample stays null and layout changes
        // are not followed.
        m_SampleBoardSlot = slots->slots->front()->SelfTransform();
        m_SampleBoardSlotKnownPosition = m_SampleBoardSlot->Position();
    }
}

// The order matters. The layout shift comes before the pointer, so the dragged item's final
// position is the pointer's and not a shifted one. Transformations are applied once after both,
// and the batcher runs last, on layers already in their places for this frame.
void BoardContentManager::OnLateUpdate() {
    FollowLayout();
    FollowPointer();
    for (const std::shared_ptr<ItemContainer>& container : m_ContainersInUse) {
        if (container->IsDirty()) container->ApplyTransformations();
    }
    m_Batcher->ProcessDirtyLayers();
}

void BoardContentManager::OnDestroy() {
    // The dragged item is kept for the whole run, so it would outlast this board and still be
    // reported by `DraggedItem`. The check leaves alone a drag that belongs to another board.
    if (m_IsFollowing) EndDrag();
}

// Moves all containers in use by as much as the sample slot has moved: from x = 100 to x = 130,
// each one gets 30 added. A difference too small to count leaves the known position as it was, so
// slow drift adds up until it is noticed.
void BoardContentManager::FollowLayout() {
    if (!m_SampleBoardSlot) return;
    const Vec3 position = m_SampleBoardSlot->Position();
    const Vec3 known = m_SampleBoardSlotKnownPosition;
    if (Approximately(position.x, known.x) && Approximately(position.y, known.y) &&
        Approximately(position.z, known.z)) {
        return;
    }
    // The layers hang below the content root, so they have moved with the board already.
    for (const std::shared_ptr<ItemContainer>& container : m_ContainersInUse) {
        container->ShiftWithoutNotify(position - known);
    }
    m_SampleBoardSlotKnownPosition = position;
}

void BoardContentManager::FollowPointer() {
    if (!m_IsFollowing) return;
    const std::shared_ptr<ItemInstance> item = DraggedItem();
    const Ref<BoardSlot> slot = item ? item->GetSlot() : nullptr;
    // The item may have been destroyed or taken off its slot in the meantime, and without a slot
    // there is no starting point to measure from.
    if (!slot) return EndDrag();
    const Vec3 start = slot->GetScreenPosition();
    // Keeps the slot's depth, as the pointer has only two coordinates.
    const Vec3 pointer(Input::PointerPosition(), start.z);
    // Blends from the slot to the pointer while the item is lifted. With the slot at x = 100, the
    // pointer at 500 and 0.25 of the way done, it stands at 200; from 1 on it is right under the
    // pointer.
    GetItemContainer(item, true)->SetPosition(Lerp(start, pointer, m_DragPercent));
}

void BoardContentManager::EndDrag() {
    // Stops the lift, which would otherwise go on writing `m_DragPercent` after the drag.
    m_DragPercentTweener.Kill();
    m_IsFollowing = false;
    Runtime::Get<Drag>().item.reset();
}

// Finds the item's container or, if asked to, makes one and enters it in both collections, which
// must always hold the same containers. Returns null for a null item, and for an unknown one when
// nothing may be created, so callers that pass false have to check.
std::shared_ptr<ItemContainer> BoardContentManager::GetItemContainer(const std::shared_ptr<ItemInstance>& item,
                                                                     bool createIfNotExists) {
    if (const auto found = m_ContainersByItems.find(item); found != m_ContainersByItems.end()) return found->second;
    if (!createIfNotExists || !item) return nullptr;

    std::shared_ptr<ItemContainer> container = RecycleItemContainer();
    m_ContainersInUse.push_back(container);
    m_ContainersByItems.emplace(item, container);
    const Ref<BoardSlot> slot = item->GetSlot();
    // A recycled container still has to be put in place for its new item. An item without a slot
    // starts at the origin.
    container->SetTransformationWithoutNotify(slot ? slot->GetScreenPosition() : Vec3(0), Quat(), Vec3(1));
    return container;
}

std::shared_ptr<ItemContainer> BoardContentManager::RecycleItemContainer() {
    // A container made anew needs no `OnRecycled`, which is for those that went through
    // `OnReleased`.
    if (m_ItemContainerPool.empty()) return std::make_shared<ItemContainer>(m_Batcher);
    std::shared_ptr<ItemContainer> container = std::move(m_ItemContainerPool.back());
    m_ItemContainerPool.pop_back();
    container->OnRecycled();
    return container;
}

void BoardContentManager::ReleaseItemContainer(const std::shared_ptr<ItemContainer>& container) {
    // The argument may be a reference into one of the collections that are cleared next. This copy
    // keeps the container alive and the reference valid until it is in the pool.
    const std::shared_ptr<ItemContainer> released = container;
    std::erase(m_ContainersInUse, released);
    std::erase_if(m_ContainersByItems, [&released](const auto& entry) { return entry.second == released; });
    released->OnReleased();
    m_ItemContainerPool.push_back(released);
}

// Leaves a container that still has layers alone; `OnFadedOut` releases it when the last of them
// goes.
void BoardContentManager::ReleaseIfEmpty(const std::shared_ptr<ItemInstance>& item) {
    const std::shared_ptr<ItemContainer> container = GetItemContainer(item, false);
    if (container && container->GraphicLayerCount() == 0) ReleaseItemContainer(container);
}

Ref<GraphicLayer> BoardContentManager::RecycleGraphicLayer() {
    if (!m_GraphicLayerPool.empty()) {
        const Ref<GraphicLayer> layer = m_GraphicLayerPool.back();
        m_GraphicLayerPool.pop_back();
        // A pooled layer may have been destroyed since it was released. Its entry is dropped, and
        // a new layer is made below.
        if (layer) {
            layer->OnRecycled();
            return layer;
        }
    }
    // Made in a canvas, since the root holds nothing else; batching moves it into its own.
    Transform& canvas = m_Batcher->GetOrCreateContainer(GraphicLayer::kIcon, false);
    GraphicLayer& layer = Instantiate(*m_GraphicLayerTemplate, &canvas.Node());
    layer.Initialize(m_Batcher);
    return layer;
}

void BoardContentManager::ReleaseGraphicLayer(GraphicLayer& layer) {
    // Whatever its last user left running must not reach the next.
    Tweens::KillAll(layer.SelfTransform());
    if (const Ref<Graphic> graphic = layer.Graphic()) Tweens::KillAll(graphic);
    layer.SelfSceneNode().SetActive(false);
    // Takes off any constraint such as the one set by `OnBeginDrag`, so that the next item to use
    // the layer is not drawn above everything.
    m_Batcher->RemoveLayerConstraint(layer);
    m_GraphicLayerPool.emplace_back(layer);
}

Ref<GraphicLayer> BoardContentManager::CreateGraphic(const std::shared_ptr<ItemInstance>& item, Ref<Sprite> sprite,
                                                     Vec2 size, Vec2 offset, int sortingOrder, bool dynamic) {
    // Before a layer is taken, which would otherwise be shown for no container and never come back.
    if (!item) throw std::invalid_argument("A layer is made for an item");
    const Ref<GraphicLayer> layer = RecycleGraphicLayer();
    layer->SetSorting(sortingOrder);
    if (dynamic) layer->MarkDynamicNoHandle();

    const Ref<Image> image = layer->Image();
    Helpers::UIExtensions::SetSpriteNullSafe(*image, sprite);

    // About the origin of the screen, which the container then moves to the item.
    Transform& rect = layer->Rect();
    rect.SetAnchors(Vec2(0), Vec2(0));
    rect.SetPivot(Vec2(0.5F));
    // Offsets count in half slots from the centre: with a slot 100 wide, an offset of 1 moves the
    // layer by 50, to the slot's edge.
    rect.SetPosition(Vec3(BoardSlot::WorldSize() * offset * 0.5F, 0));
    rect.SetRotation(Quat());
    // A size of 1 is one slot times the icon multiplier from the settings.
    rect.SetSizeDelta(size * m_SlotSize);

    layer->SetDirtyForBatching();
    layer->SelfSceneNode().SetActive(true);

    // A reused layer still carries its last user's look: a fade leaves it transparent and a timer
    // leaves a radial fill. Animations are stopped before these are reset, so that none can
    // overwrite the new values.
    Tweens::KillAll(image);
    image->SetEnabled(true);
    image->SetColor(Color::White());
    image->SetFillMethod(FillMethod::None);

    const std::shared_ptr<ItemContainer> container = GetItemContainer(item, true);
    rect.SetLocalScale(Vec3(1));
    container->AddGraphicLayer(*layer);
    return layer;
}

void BoardContentManager::DestroyGraphic(const std::shared_ptr<ItemInstance>& item, Ref<GraphicLayer> layer) {
    // Nobody sees a fade while the application shuts down, and no new animation is started then.
    if (Application::IsQuitting()) return;
    if (!layer) {
        Log::Exception(std::invalid_argument("Layer to be destroyed is null"));
        return;
    }
    // A layer may be asked to go again while it is still fading. A second release would put it
    // into the pool twice and later give it to two items.
    if (std::ranges::find(m_LayersBeingDestroyed, layer) != m_LayersBeingDestroyed.end()) return;
    m_LayersBeingDestroyed.push_back(layer);

    const Ref<Graphic> graphic = layer->Graphic();
    // With no graphic to fade, the layer is released at once.
    if (!graphic) return OnFadedOut(item, layer);
    Tweens::KillAll(graphic);
    // However the fade ends, the layer goes back to the pool.
    Tweens::Fade(*graphic, 0, kFadeOutSeconds).SetEase(Ease::InQuad).OnKill({this, [this, item, layer] {
                                                                                 OnFadedOut(item, layer);
                                                                             }});
}

void BoardContentManager::OnFadedOut(const std::shared_ptr<ItemInstance>& item, Ref<GraphicLayer> layer) {
    // Comes before the null check, so that a layer which vanished during its fade leaves the list
    // too.
    std::erase(m_LayersBeingDestroyed, layer);
    if (!layer) return;
    const std::shared_ptr<ItemContainer> container = GetItemContainer(item, false);
    // The container must let go of the layer before it is pooled, or it would go on moving a layer
    // that belongs to another item by then.
    if (container) container->RemoveGraphicLayer(*layer);
    ReleaseGraphicLayer(*layer);
    if (container && container->GraphicLayerCount() == 0) ReleaseItemContainer(container);
}

void BoardContentManager::CreateTimer(const std::shared_ptr<ItemInstance>& item, float percentage) {
    // An item has at most one ring. A second would replace no entry in the map and so could not be
    // found again to be removed.
    if (m_TimerGraphicsByItems.contains(item)) {
        Log::Exception(std::logic_error("A timer already exists for item"));
        return;
    }
    const Ref<GraphicLayer> ring =
        CreateGraphic(item, m_TimerSprite, m_TimerSize, m_TimerOffset, m_TimerSortingOrder, true);
    const Ref<Image> image = ring->Image();
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(percentage);
    // Entered only once the layer exists, so a `CreateGraphic` that throws leaves no entry behind.
    m_TimerGraphicsByItems.emplace(item, ring);
}

// An item without a ring is no error: timers created with `showGraphic` off send their updates
// here as well.
void BoardContentManager::UpdateTimer(const std::shared_ptr<ItemInstance>& item, float percentage) {
    const auto found = m_TimerGraphicsByItems.find(item);
    if (found != m_TimerGraphicsByItems.end() && found->second) found->second->Image()->SetFillAmount(percentage);
}

void BoardContentManager::DestroyTimer(const std::shared_ptr<ItemInstance>& item) {
    const auto found = m_TimerGraphicsByItems.find(item);
    if (found == m_TimerGraphicsByItems.end()) return;
    const Ref<GraphicLayer> ring = found->second;
    // The entry goes at once, though the ring still fades, so a new timer for the same item can
    // start meanwhile.
    m_TimerGraphicsByItems.erase(found);
    DestroyGraphic(item, ring);
}

// Takes the item from `from` at the moment of the call, so the event has to arrive while the item
// still stands there. Only the container flies, from wherever it is now; the slots are not
// changed. An empty or missing slot makes it do nothing.
void BoardContentManager::Fly(Ref<BoardSlot> from, Ref<BoardSlot> to) {
    const std::shared_ptr<ItemInstance> item = from ? from->GetItem() : nullptr;
    if (!item || !to) return;
    ItemContainerExtensions::AnimatePosition(*GetItemContainer(item, true), to->GetScreenPosition(), kFlightSeconds)
        .SetEase(Ease::OutQuad);
}

void BoardContentManager::OnEndDrag(EndDragEvent& /*evt*/) {
    // Without the check, the end of a drag on this channel could clear one that another board is
    // following.
    if (m_IsFollowing) EndDrag();
}

void BoardContentManager::OnMerge(MergeEvent& evt) {
    Fly(evt.sourceSlot, evt.targetSlot);
}

void BoardContentManager::OnMove(MoveEvent& evt) {
    Fly(evt.sourceSlot, evt.targetSlot);
}

void BoardContentManager::OnSwap(SwapEvent& evt) {
    Fly(evt.sourceSlot, evt.targetSlot);
    // Works because both items are still on their old slots, so each call picks up a different
    // one.
    Fly(evt.targetSlot, evt.sourceSlot);
}

void BoardContentManager::OnDragFail(DragFailEvent& evt) {
    // Source and target are the same: the container flies back from where the pointer left it to
    // the item's own slot.
    Fly(evt.slot, evt.slot);
}

void BoardContentManager::OnCreateInstance(CreateInstanceEvent& evt) {
    if (!evt.instance || !evt.slot) return;
    const std::shared_ptr<ItemContainer> container = GetItemContainer(evt.instance, true);
    // The container may exist already if the item's graphics were created first, so its place is
    // set again here in either case.
    container->SetTransformationWithoutNotify(evt.slot->GetScreenPosition(), Quat(), Vec3(1));
    container->SetScale(Vec3(kPopInScale, 1));
    // The squash multiplies the scale set above: 0.01 times 1 / 0.01 = 100 gives full size. If it
    // is killed early it jumps to its end, so the item is not left tiny.
    ItemContainerExtensions::AnimateSquashBlendable(*container, Vec2(1) / kPopInScale, kPopInSeconds, kPopInFrequency,
                                                    kSquashDisturbance, kSquashThreshold, kSquashIntroSmoothing,
                                                    AnimationKillMode::CompleteOnKill);
}

void BoardContentManager::OnDestroyInstance(DestroyInstanceEvent& evt) {
    // A drag ends with its item: nothing may go on following the pointer for an item that is gone.
    if (m_IsFollowing && Runtime::Get<Drag>().item.lock() == evt.instance) EndDrag();
    // Its components give back their layers next, and its ring must not outlast it.
    DestroyTimer(evt.instance);
    // Releases the container now only if it has no layers; otherwise the last one to fade out does
    // so.
    ReleaseIfEmpty(evt.instance);
}

void BoardContentManager::OnCreateGraphic(CreateGraphicEvent& evt) {
    evt.GraphicLayer = CreateGraphic(evt.Item, evt.Sprite, evt.Size, evt.Offset, evt.SortingOrder, evt.IsDynamic);
    evt.result = evt.GraphicLayer ? EventResult::Success : EventResult::Canceled;
}

void BoardContentManager::OnDestroyGraphic(DestroyGraphicEvent& evt) {
    DestroyGraphic(evt.Item, evt.GraphicLayer);
}

void BoardContentManager::OnCreateTimer(CreateTimerEvent& evt) {
    // A timer may run without a ring, in which case there is nothing to draw.
    if (evt.showGraphic) CreateTimer(evt.itemInstance, evt.percentage);
}

void BoardContentManager::OnUpdateTimer(UpdateTimerEvent& evt) {
    UpdateTimer(evt.itemInstance, evt.percentage);
}

void BoardContentManager::OnDestroyTimer(DestroyTimerEvent& evt) {
    DestroyTimer(evt.itemInstance);
}

void BoardContentManager::OnRequestItemContentContainer(RequestItemContentContainerEvent& evt) {
    // Asks only for an existing container, as a mere request should not create one that no layer
    // would ever release.
    evt.contentContainer = GetItemContainer(evt.instance, false);
    evt.result = evt.contentContainer ? EventResult::Success : EventResult::Canceled;
}

void BoardContentManager::OnBeginDrag(BeginDragEvent& evt) {
    // Only a drag that is already marked as successful is followed. The low priority puts this
    // listener behind those that may still refuse it.
    if (evt.result != EventResult::Success) return;
    const std::shared_ptr<ItemInstance> item = evt.slot ? evt.slot->GetItem() : nullptr;
    if (!item) return;

    // Lifts the layers that the item has now above all others; `ReleaseGraphicLayer` takes the
    // constraint off again.
    for (const Ref<GraphicLayer>& layer : GetItemContainer(item, true)->GraphicLayers()) {
        if (layer) m_Batcher->AddLayerConstraint(*layer, static_cast<int>(SortingOrder::OverAll), true);
    }
    // A lift left over from an earlier drag would compete with the new one for the same value,
    // which has to start from 0.
    m_DragPercentTweener.Kill();
    m_DragPercent = 0;
    // The ease is slow at both ends and reaches 0.5 after half of its 0.25 seconds, so the item is
    // then midway between slot and pointer.
    m_DragPercentTweener =
        Tweens::Between(0.0F, 1.0F, kLiftSeconds, {this, [this](float percent) { m_DragPercent = percent; }})
            .SetEase(Ease::InOutQuart);
    Runtime::Get<Drag>().item = item;
    m_IsFollowing = true;
}

void BoardContentManager::OnSourceSpawn(SourceSpawnEvent& evt) {
    if (!evt.spawnedInstance || !evt.sourceSlot || !evt.targetSlot) return;
    const std::shared_ptr<ItemContainer> container = GetItemContainer(evt.spawnedInstance, true);
    // Puts the new item on its source first, so that the flight begins there and not on the slot
    // where the item already stands.
    container->SetPosition(evt.sourceSlot->GetScreenPosition());
    ItemContainerExtensions::AnimatePosition(*container, evt.targetSlot->GetScreenPosition(), kFlightSeconds)
        .SetEase(Ease::OutQuad);
}

void BoardContentManager::OnSelectSlot(SelectSlotEvent& evt) {
    if (!m_SelectionGraphicTransform) return;
    Transform& frame = *m_SelectionGraphicTransform;
    // A frame still growing on the slot before would otherwise go on changing the scale that is
    // set to zero next.
    Tweens::KillAll(frame);
    frame.SetLocalScale(Vec3(0));
    // Selecting no slot leaves the frame at scale zero and thereby hidden.
    if (!evt.slot) return;

    const std::shared_ptr<ItemInstance> item = evt.slot->GetItem();
    // The item bounces only on an explicit selection, and not while it is locked or hidden; the
    // frame appears in any case.
    if (item && evt.isExplicit && item->IsNotLockedAndNotHidden()) {
        // A target of 1 leaves the size as it was once the bounce is over. If it is killed early
        // its effect is taken back, so quick taps do not add up to a distorted item.
        ItemContainerExtensions::AnimateSquashBlendable(*GetItemContainer(item, true), Vec2(1), kTapSeconds,
                                                        kTapFrequency, kSquashDisturbance, kSquashThreshold,
                                                        kSquashIntroSmoothing, AnimationKillMode::RevertOnKill);
    }
    frame.SetPosition(evt.slot->GetScreenPosition());
    // Grows from zero to full size and overshoots a little before it settles.
    Tweens::Scale(frame, 1, kSelectionSeconds).SetEase(Ease::OutBack);
}

}  // namespace BoardManagement
