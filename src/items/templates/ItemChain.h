#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "items/templates/DesignerMarks.h"

namespace BoardManagement {

/// A line of items that merge into one another, level by level. A template joins it through its `ChainMember`.
class ItemChain final : public DataAsset, public ItemDesigner::IDetailsPanelProvider {
public:
    static void Describe(TypeInfo<ItemChain>& type);

    /// The asset's name, simplified.
    std::string Identifier() const;

    /// Saves hold it, so it never changes.
    int id = -1;
    std::string visibleName = "New Item Chain";
    /// Whether its high-level merges earn a reward.
    bool givesExperience = true;

    /// These two are for the authors' tools.
    std::string debugCode = "CIC";
    Color debugColor = Color::White();
};

}  // namespace BoardManagement
