#pragma once

#include <memory>
#include <vector>

#include "board/components/OverlayLayer.h"
#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "framework/steps/Conditional.h"
#include "items/components/ItemComponent.h"
#include "items/templates/WeightedItem.h"

namespace BoardManagement::inline Components {

/// What every item that produces items has in common: the drop table, the spawn onto the nearest free slot, the energy
/// indicator of those that cost energy, the one hint that teaches tapping them, and the saving of how much of the table
/// has been handed out. When and at what price a tap spawns is up to each kind of source.
///
/// The drop table travels with every copy of the item, so one that has been saved keeps its table even when its
/// template's changes.
class Source : public ItemComponent, public IDropTable {
public:
    static void Describe(TypeInfo<Source>& type);

    /// Whether it can spawn now.
    bool IsActive() const override = 0;
    /// Whether a spawn costs energy, which the indicator shows.
    virtual bool UsesEnergy() const = 0;

    bool CanBeTrashed() const override { return false; }
    bool IsOrderable() const override { return false; }
    const std::vector<WeightedItem>& DropTable() const override { return items; }

    void OnValidate() const override;
    /// An item that has a table of its own keeps it.
    void FillTemplateParameters(ItemComponent& other) const override;
    /// A source that has nothing left to give is destroyed a few frames later.
    void Initialize() override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override;

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    /// Drops the next item onto the free slot that the board grants, and says whether it did. A tap that the item has
    /// refused, or that the board does not grant, uses up nothing.
    bool SpawnItem(ClickEvent& evt);
    /// The next starting item, then a choice by weight; null when there is nothing to give.
    std::shared_ptr<ItemInstance> GetSpawnItem();
    /// Starts or stops the energy indicator's pulse, from its size at rest. Needs the indicator.
    void ToggleSourceIndicatorAnimation(bool enable);
    /// Has the hint checked a little later, once the item's graphics have settled.
    void ShowTutorialIfRequired();

    /// Handed out one by one, before the table is drawn from.
    std::vector<std::shared_ptr<ItemInstance>> startingItems;
    std::vector<WeightedItem> items;
    /// How many starting items have been handed out.
    int startingItemIndex = 0;

protected:
    /// Ends the hint, if this source shows it, whatever the tap comes to.
    void EndTutorial();
    /// Dims the energy indicator and stills it while the source cannot spawn, and lights it and has it pulse while it
    /// can. Nothing without an indicator.
    void UpdateSourceIndicator();
    /// None while there is none.
    Ref<GraphicLayer> SourceIndicator() const { return m_SourceIndicator.Layer(); }

    virtual void OnGetDescriptionText(GetDescriptionTextEvent& evt);
    /// After the board has granted a spawn that the table cannot fill.
    virtual void OnNoItemToBeSpawned();

    /// The channel of the item's slot.
    int SlotChannel() const;
    /// Whether the item stands at the top of its chain.
    bool IsAtTopLevel() const;

private:
    bool HasNothingLeft() const;
    void DestroyIfExhausted();
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);
    void CheckTutorial();
    static bool WasTutorialFollowed();
    /// Takes the hint off the screen and gives the board its touches back.
    static void HideTutorial();

    /// Only on sources that cost energy, and not while the item is covered.
    OverlayLayer m_SourceIndicator;
    bool m_IsPulsing = false;
    bool m_TutorialVisible = false;
    /// The check that is due, so that a burst of graphics updates asks only once.
    Conditional m_TutorialCheck;
};

}  // namespace BoardManagement::inline Components
