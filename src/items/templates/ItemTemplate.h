#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "items/components/IComponentOwner.h"
#include "items/templates/DesignerMarks.h"
#include "items/templates/ItemChain.h"

namespace BoardManagement {

/// A kind of item, as it was authored. Its components only hold values: a live item works on a copy of its own.
class ItemTemplate final : public DataAsset, public IComponentOwner, public ItemDesigner::IDetailsPanelProvider {
public:
    static void Describe(TypeInfo<ItemTemplate>& type);

    const ComponentCollection& Components() const override { return m_Components; }

    /// Those of its `ChainMember`. Without one they throw `MissingReferenceError`.
    Ref<ItemChain> Chain() const;
    int Level() const;

    /// Whether an order may ask for it.
    bool IsOrderable() const;
    /// The asset's name, simplified.
    std::string Identifier() const;

    /// A copy with components of its own. It lasts until it is destroyed.
    ItemTemplate& MakePrivateCopy() const;

    /// All that saves know of a kind of item, so it never changes.
    int id = -1;
    std::string visibleName = "New Item Template";
    /// Whether `visibleDescription`, unless it is empty, stands in place of what the components would say.
    bool OverrideDescription = false;
    std::string visibleDescription = "Item Description";
    /// Not authored: the database sets it on the last member of each chain.
    bool isMaxLevel = false;

protected:
    void OnValidate() override;

private:
    void Add(const std::shared_ptr<ItemComponent>& component) override { m_Components.Add(component); }
    void Remove(ItemComponent& component) override { m_Components.Remove(component); }

    ComponentCollection m_Components;
};

}  // namespace BoardManagement
