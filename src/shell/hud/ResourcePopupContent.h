#pragma once

#include "events/accessors/ResourceType.h"
#include "events/records/InterfaceEvents.h"

namespace ResourceManagement {

class ResourcePopup;

/// What a `ShowPopupEvent<ResourcePopup>` carries: the resource whose offers are to be shown.
struct ResourcePopupContent final : UI::IPopupContent {
    explicit ResourcePopupContent(ResourceType type) : resourceType(type) {}

    ResourceType resourceType;
};

}  // namespace ResourceManagement
