#pragma once

#include <memory>
#include <vector>

#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "framework/steps/Conditional.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// A box that hands out a fixed list of items in order, one for each tap, free and without chance, and is gone with
/// the last of them. It teaches itself with a pointing hand, once.
///
/// Only how far it has come is saved: the list is always its template's.
class DeterministicBoxSource final : public ItemComponent, public IItemSource {
public:
    static void Describe(TypeInfo<DeterministicBoxSource>& type);

    std::string_view GetTypeName() const override {
        return "BoardManagement.Components.DeterministicBoxSource, GameLogic";
    }

    bool CanBeTrashed() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool IsOrderable() const override { return false; }

    void OnValidate() const override;
    void FillTemplateParameters(ItemComponent& other) const override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override;

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    /// Hands out the next item onto the free slot that the board grants, and says whether it did.
    bool SpawnItem(ClickEvent& evt);

    /// Handed out in this order.
    std::vector<std::shared_ptr<ItemInstance>> items;
    /// How many have been handed out.
    int spawnIndex = 0;

private:
    void OnClick(ClickEvent& evt);
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) const;
    void ShowTutorialIfRequired();
    void CheckTutorial();
    void EndTutorial();

    bool m_TutorialVisible = false;
    /// The check that is due, so that a burst of graphics updates asks only once.
    Conditional m_TutorialCheck;
};

}  // namespace BoardManagement::inline Components
