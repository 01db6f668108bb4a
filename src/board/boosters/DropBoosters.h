#pragma once

#include <string_view>

#include "board/sources/ISuperChargedEffect.h"
#include "events/records/DragEvents.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// A booster that is dragged onto another item and used up by it. It acts only as the dragged item, and consumes the
/// drop when it acts; a drop that it refuses goes on as any other, to a merge, a swap or a failure.
class DropBooster : public ItemComponent, public IUnorderableBooster {
public:
    bool CanBeTrashed() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool IsOrderable() const override { return false; }

    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;

protected:
    /// Acts on the item that the drop is aimed at, which is neither hidden nor locked, or leaves the drop alone.
    virtual void Apply(const std::shared_ptr<ItemInstance>& target, SpecialDropEvent& evt) = 0;

private:
    void OnDrop(SpecialDropEvent& evt);
};

/// Dropped onto an item of no higher level than `MaxLevel`, it places a full copy of that item, saved state and all,
/// on the free slot nearest to it.
class Duplicator final : public DropBooster {
public:
    static void Describe(TypeInfo<Duplicator>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.Duplicator, GameLogic"; }
    void FillTemplateParameters(ItemComponent& other) const override;

    int MaxLevel = 7;
    bool CanDuplicateSources = true;

private:
    void Apply(const std::shared_ptr<ItemInstance>& target, SpecialDropEvent& evt) override;
    bool CanDuplicate(const ItemInstance& target) const;
};

/// Dropped onto a source that costs energy, it makes the source's spawns free: see `SuperChargedEffect`.
class SuperCharger final : public DropBooster {
public:
    std::string_view GetTypeName() const override { return "BoardManagement.Components.SuperCharger, GameLogic"; }

private:
    void Apply(const std::shared_ptr<ItemInstance>& target, SpecialDropEvent& evt) override;
};

/// What a supercharger leaves on a source: its spawns cost no energy until the source takes the mark off, when it runs
/// empty or is used up. It is saved by its tag, so a restart and every copy of the item keep it.
class SuperChargedEffect final : public ItemComponent, public ISuperChargedEffect {
public:
    std::string_view GetTypeName() const override { return "BoardManagement.Components.SuperChargedEffect, GameLogic"; }
};

}  // namespace BoardManagement::inline Components
