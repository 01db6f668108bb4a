#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// Turns a board item into a pickup of gold, energy, experience or diamonds. The first tap selects it and the next
/// flies it into its counter on the resource bar, where it pays out and is gone. A covered or locked one ignores taps.
/// At the top of its chain, or on any collectable while the board is locked, the icon pulses to invite the tap.
///
/// It saves nothing: the item's record holds only its tag, and its values come from the template.
class Collectable final : public ItemComponent, public ICollectable {
public:
    static constexpr float kPulseScale = 0.9F;
    static constexpr float kPulseSeconds = 0.5F;
    static constexpr float kPulseDelaySeconds = 1;
    static constexpr float kShrinkSeconds = 0.5F;
    static constexpr float kFlightSeconds = 0.7F;

    static void Describe(TypeInfo<Collectable>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.Collectable, GameLogic"; }
    ResourceType GetResourceType() const override { return resourceType; }

    bool IsOrderable() const override { return false; }
    bool CanBeTrashed() const override { return false; }
    bool CanBeSold() const override { return false; }

    void OnValidate() const override;
    /// The item always takes the authored type and amount.
    void FillTemplateParameters(ItemComponent& other) const override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override;

    /// Whether it is on its way to the resource bar.
    bool IsAnimating() const { return m_Animating; }
    /// Whether its icon pulses.
    bool IsPulsing() const { return m_IconGraphicScaleTween.IsActive(); }

    ResourceType resourceType = ResourceType::None;
    /// What a tap earns: truncated to a whole number when paid, rounded when described.
    float amount = 1;

private:
    void OnClick(ClickEvent& evt);
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) const;
    void OnBoardStatusChange(BoardStatusChangeEvent& evt);

    /// Pays out and destroys the item, at the end of its flight.
    void UseCollectable();
    /// Starts the pulse, when it is due and none runs.
    void TryShake();
    /// Stops the pulse where it is, gives the icon back its size, and forgets it.
    void StopShake();
    bool IsAtTopLevel() const;

    Tween m_IconGraphicScaleTween;
    /// From the start of the flight on: the item is never used twice.
    bool m_Animating = false;
};

}  // namespace BoardManagement::inline Components
