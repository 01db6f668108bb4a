#pragma once

#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"
#include "items/templates/ItemChain.h"

namespace BoardManagement::inline Components {

/// Gives an item its place in a chain, and with it the vote on merges and the level in its description.
class ChainMember final : public ItemComponent {
public:
    static void Describe(TypeInfo<ChainMember>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.ChainMember, GameLogic"; }
    void OnValidate() const override;
    void FillTemplateParameters(ItemComponent& other) const override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;

    Ref<ItemChain> chain;
    /// Counted from 1.
    int level = 1;

private:
    void OnMerge(MergeEvent& evt) const;
    void DescribeLevel(GetDescriptionTextEvent& evt) const;
    void DescribeNextStep(GetDescriptionTextEvent& evt) const;
    bool IsAtTop() const;
};

}  // namespace BoardManagement::inline Components
