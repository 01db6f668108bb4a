#pragma once

#include <string_view>

#include "events/records/DragEvents.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// A booster that a tap on the main board uses up. Like every tapped item, one under a box or a lock, or one whose tap
/// something has refused, ignores it.
class TapBooster : public ItemComponent {
public:
    bool CanBeTrashed() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool IsOrderable() const override { return false; }

    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;

protected:
    /// A tap that the item may act on.
    virtual void OnTap(ClickEvent& evt) = 0;

private:
    void OnClick(ClickEvent& evt);
};

/// Makes energy free for `Minutes`, replacing any such time that runs. Like a pickup, the first tap selects it and the
/// next uses it.
class EnergyBoost final : public TapBooster {
public:
    static void Describe(TypeInfo<EnergyBoost>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.EnergyBoost, GameLogic"; }
    void FillTemplateParameters(ItemComponent& other) const override;
    void OnValidate() const override;

    float Minutes = 2;

private:
    void OnTap(ClickEvent& evt) override;
};

/// Moves the game clock `Minutes` on at the first tap, so that every countdown on game time ticks through them, while
/// energy gains nothing by it. It acts only on the main board: one in the inventory waits to be taken back.
class TimeSkipper final : public TapBooster, public IUnorderableBooster {
public:
    static void Describe(TypeInfo<TimeSkipper>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.TimeSkipper, GameLogic"; }
    void FillTemplateParameters(ItemComponent& other) const override;
    void OnValidate() const override;

    float Minutes = 0;

private:
    void OnTap(ClickEvent& evt) override;
};

}  // namespace BoardManagement::inline Components
