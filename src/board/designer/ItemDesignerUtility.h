#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Type.h"
#include "items/components/ComponentCollection.h"
#include "items/templates/DesignerMarks.h"

namespace BoardManagement::ItemDesigner::inline Runtime {

/// Lookups over the item component classes, for the item designer and the board's developer menu.
///
/// The component classes are the registered descendants of `ItemComponent` that can be made and are not marked
/// `RuntimeOnlyAttribute`, grouped by namespace and ordered by name within one: the placeholder `Mock`, in a namespace
/// of its own, comes last.
class ItemDesignerUtility {
public:
    using ExposedField = std::pair<const Engine::Field*, const ShowInDesignerAttribute*>;

    /// Built by `ValidateComponentTypes`, and kept for the run.
    static const std::vector<const Type*>& ComponentTypes();
    /// Builds the list unless it holds some already.
    static void ValidateComponentTypes();

    /// The component classes of which none of `components` is exactly one, in list order.
    static std::vector<const Type*> GetAvailableComponentTypes(const ComponentCollection& components);
    /// The component classes that are not present, leaving out those of a group that a present class belongs to.
    static std::vector<const Type*> GetAvailableComponentTypes(std::span<const Type* const> present);

    /// The fields that the designer shows, inherited ones included, in the order of the description.
    static std::vector<ExposedField> GetExposedFields(const Type& type);

    /// "GameLogic BoardManagement.Components.ChainMember" becomes "BoardManagement.Components.ChainMember, GameLogic",
    /// the tag of a component in records. Throws `std::invalid_argument` for a text without a blank.
    static std::string ManagedRefTypeToAsmQualified(std::string_view text);
};

}  // namespace BoardManagement::ItemDesigner::inline Runtime
