#pragma once

#include <string>

#include "events/Namespaces.h"

/// What the item designer, the authors' editor of templates, chains and orders, reads of the game's own classes. The
/// marks are added to the descriptions that the classes give of themselves:
///
/// ```
/// type.Field("level", &ChainMember::level).Add(ShowInDesignerAttribute{"Level", "Level of this item in the chain"});
/// type.ClassMarks().Add(ComponentGroupAttribute{ComponentGroup::SOURCE});
/// ```
namespace BoardManagement::ItemDesigner::inline Runtime {

/// A mark for a described field that the item designer shows.
struct ShowInDesignerAttribute {
    std::string name;
    std::string tooltip;
    /// Whether the designer announces every change of the field.
    bool notifyOnChange = false;
};

/// The groups of item components of which an item may carry only one.
struct ComponentGroup {
    // NOLINTBEGIN(readability-identifier-naming): the designer's files name the groups so.
    static constexpr int NONE = 0;
    static constexpr int SOURCE = 1;
    // NOLINTEND(readability-identifier-naming)
};

/// A class mark of an item component: the designer offers no second component of the same group to an item.
struct ComponentGroupAttribute {
    int group = ComponentGroup::NONE;
};

/// A class mark of an item component that only the running game adds, which the designer and the developer menu do
/// not offer.
struct RuntimeOnlyAttribute {};

/// Something that the item designer can pick out in its lists.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    /// `notify` is whether the designer's other windows hear of it.
    virtual void Select(bool notify) = 0;
    virtual void Deselect(bool notify) = 0;
};

/// Something that the item designer can show in its details panel.
class IDetailsPanelProvider {
public:
    virtual ~IDetailsPanelProvider() = default;
};

}  // namespace BoardManagement::ItemDesigner::inline Runtime
