/*
 * Describes a chain's authored fields to content and derives its identifier from the asset's name.
 */
#include "items/templates/ItemChain.h"

#include "engine/content/TypeInfo.h"
#include "framework/helpers/StringExtensions.h"

namespace BoardManagement {

void ItemChain::Describe(TypeInfo<ItemChain>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    // Described without a designer mark, unlike the fields below, so content knows the id while
    // the designer has no label for it.
    type.Field("id", &ItemChain::id);
    type.Field("visibleName", &ItemChain::visibleName).Add(Shown{"Visible Name", "The name visible to the end user"});
    type.Field("givesExperience", &ItemChain::givesExperience)
        .Add(Shown{"Gives Experience", "Whether merging items of this chain gives the player experience or not"});
    type.Field("debugCode", &ItemChain::debugCode)
        .Add(Shown{"Debug Code", "Debug code can be used in place of item icons for debugging"});
    type.Field("debugColor", &ItemChain::debugColor).Add(Shown{"Debug Color", "Debug text color"});
}

// Works from the asset's name and not from visibleName, so rewording the shown name leaves it
// unchanged.
std::string ItemChain::Identifier() const {
    return StringExtensions::Simplify(Name());
}

}  // namespace BoardManagement
