#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "events/bus/EventListenerCollection.h"
#include "framework/steps/Conditional.h"
#include "items/instance/IItemSlot.h"
#include "items/instance/ItemInstance.h"
#include "shell/tutorial/ITouchTarget.h"

namespace BoardManagement::inline Core {

/// One cell of a board: it holds at most one item and turns the gestures on it into board events and into the votes
/// of the item's components. It decides nothing about the game; its listeners and the item's components do.
///
/// The slot owns its item. Items come and go through `ItemManager` and the grid, and a slot that is destroyed disposes
/// of the item that it still holds.
class BoardSlot final : public SceneBehaviour,
                        public IItemSlot,
                        public Tutorials::ITouchTarget,
                        public IPointerHoverHandler,
                        public IPointerPressHandler,
                        public IPointerClickHandler,
                        public IDragHandler {
public:
    static void Describe(TypeInfo<BoardSlot>& type);

    /// The world width of a grid's first slot, measured by the grid once its layout has settled.
    static float WorldSize();
    static void SetWorldSize(float size);
    /// The nominal size of a slot in interface units, which every grid sets.
    static Vec2 Size();
    static void SetSize(Vec2 size);

    bool HasItem() const { return m_ItemInstance != nullptr; }
    std::shared_ptr<ItemInstance> GetItem() const override { return m_ItemInstance; }
    /// Only the grid and the slot's own destruction take an item off; this neither disposes nor announces.
    void SetItem(std::shared_ptr<ItemInstance> item);
    /// Shows the background in the producer's colour while the item produces, and hides it otherwise.
    void SetSpecialItemProperties();

    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    int EventChannel() const override { return m_EventChannel; }
    void SetEventChannel(int channel) { m_EventChannel = channel; }

    /// A locked slot takes no hover, tap or drag, which keeps the player off an item that is flying in or out.
    bool IsLocked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }

    Ref<Image> Background() const { return m_Background; }
    Ref<Graphic> Raycaster() const override { return m_Raycaster; }
    Transform& SelfTransform() const { return GetTransform(); }
    /// Where every flight to and from the slot starts and ends.
    Vec3 GetScreenPosition() const { return GetTransform().Position(); }
    const Rect& GetRect() const { return GetTransform().GetRect(); }

    /// Appends the item's description, and says whether it counts time and so wants refreshing.
    bool GetDescriptionText(std::string& text) const;
    Ref<Sprite> GetDescriptionIcon() const;
    bool NeedsContinuousDescriptionUpdate() const;
    /// The board's own actions for the slot first, then those of the item's components.
    void GetSlotActions(std::vector<SlotAction>& actions);
    /// Has board persistence store the slot at the end of the frame.
    void ForceSerialize(bool notify);
    /// Offers the record to the item's components, unless an earlier item has already refused it.
    template <EventRecord T>
    void SendToComponents(T& evt) const {
        if (m_ItemInstance && evt.result != EventResult::Canceled) m_ItemInstance->SendToComponents(evt);
    }
    void ShowSlotContextMenu();

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CancelContextMenuTimer();

    Ref<Image> m_Background;
    Ref<Graphic> m_Raycaster;
    int m_EventChannel = 0;
    std::shared_ptr<ItemInstance> m_ItemInstance;
    int m_Index = 0;
    bool m_Locked = false;
    Conditional m_ContextMenuTimer;
    /// The item that the drag under way began with.
    std::weak_ptr<ItemInstance> m_DraggedItem;
};

}  // namespace BoardManagement::inline Core
