#pragma once

#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace Catalogue {

/// Opens an item's page.
struct ShowInfoEvent final : EventBaseOf<ShowInfoEvent> {
    Ref<BoardManagement::ItemTemplate> itemTemplate;

    static auto Get(Ref<BoardManagement::ItemTemplate> itemTemplate) {
        return GetPooledInternal<&ShowInfoEvent::itemTemplate>(itemTemplate);
    }
};

}  // namespace Catalogue

namespace Catalogue::inline EventImplementations {

/// The catalogue has turned to another tab.
struct CataloguePanelSwitchEvent final : EventBaseOf<CataloguePanelSwitchEvent> {};

}  // namespace Catalogue::inline EventImplementations
