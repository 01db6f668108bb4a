#pragma once

#include "board/sources/Source.h"

namespace BoardManagement::inline Components {

/// A crate of a fixed number of items: each tap spawns one for a point of energy, and the crate is gone with the last.
///
/// Its remaining count is saved with the source slot that each spawn marks.
class BoxSource final : public Source {
public:
    static void Describe(TypeInfo<BoxSource>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.BoxSource, GameLogic"; }

    bool IsActive() const override { return true; }
    bool UsesEnergy() const override { return true; }
    bool CanBeSold() const override { return false; }

    void OnValidate() const override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    /// Spawns left.
    int spawnCount = 20;

private:
    void OnClick(ClickEvent& evt);
};

}  // namespace BoardManagement::inline Components
