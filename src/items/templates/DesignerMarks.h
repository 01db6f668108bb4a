#pragma once

#include <string>

#include "events/Namespaces.h"

namespace BoardManagement::ItemDesigner {

/// A mark for a described field that the item designer shows.
struct ShowInDesignerAttribute {
    std::string name;
    std::string tooltip;
    /// Whether the designer announces every change of the field.
    bool notifyOnChange = false;
};

/// Something that the item designer can show in its details panel.
class IDetailsPanelProvider {
public:
    virtual ~IDetailsPanelProvider() = default;
};

}  // namespace BoardManagement::ItemDesigner
