#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// Leaves an item of `targetTemplate` behind when its item is destroyed on the main board: used up, merged away as
/// the dragged item, or emptied as a source. The new item comes three frames later, unless another has taken the slot
/// meanwhile; merged as the target, the merge's result holds the slot and nothing comes.
class ShapeShifter final : public ItemComponent {
public:
    /// The destruction's own announcements and animations are over by then.
    static constexpr int kDelayFrames = 3;

    static void Describe(TypeInfo<ShapeShifter>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.ShapeShifter, GameLogic"; }
    bool CanBeTrashed() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool IsOrderable() const override { return false; }

    void OnValidate() const override;
    void FillTemplateParameters(ItemComponent& other) const override;
    void Dispose() override;
    /// An item that moves to the inventory leaves nothing behind.
    void DisableDestroyActions() override { m_Disabled = true; }

    Ref<ItemTemplate> targetTemplate;

private:
    bool m_Disabled = false;
};

}  // namespace BoardManagement::inline Components
