/*
 * Adds the room, popup and catalogue classes to the registry that the caller passes in.
 */
#include "rooms/RoomTypes.h"

#include "engine/content/TypeInfo.h"
#include "rooms/catalogue/Catalogue.h"
#include "rooms/catalogue/CatalogueItemUI.h"
#include "rooms/catalogue/CataloguePopup.h"
#include "rooms/catalogue/RoomCataloguePanelUI.h"
#include "rooms/core/RoomItemBlockHolder.h"
#include "rooms/core/RoomItemManager.h"
#include "rooms/core/RoomPreviewSaver.h"
#include "rooms/data/RoomData.h"
#include "rooms/ui/RecustomizeButton.h"
#include "rooms/ui/RoomPopups.h"
#include "rooms/ui/RoomUIManager.h"
#include "rooms/ui/RoomUpgradePanel.h"

namespace Rooms {

void RegisterRoomTypes(Engine::TypeRegistry& types) {
    // The leading :: takes Room and RoomBackgroundHolder from the global namespace, while the
    // other names here are looked up from Rooms outwards.
    types.Add<RoomItemBlock, ::Room, ::RoomBackgroundHolder, RoomDataContainer, RoomIterationVariant>();
    types.Add<RoomItemManager, RoomItemBlockHolder, ChoiceBasedRoomItem, SpriteAlphaAnim, RoomPreviewSaver>();
    types.Add<UI::InsufficientPopup, UI::NoInternetPopup, UI::TextAnimator>();
    types.Add<UI::RoomUIManager, UI::RoomUpgradePanel, UI::RecustomizeButton>();
    // In Catalogue::Catalogue the first name is the namespace and the second the class.
    // Catalogue::UI is a different namespace from the UI used above.
    types.Add<Catalogue::Catalogue, Catalogue::UI::CatalogueItemUI, Catalogue::UI::CataloguePopup>();
    types.Add<Catalogue::UI::CataloguePanelUI, Catalogue::UI::RoomCataloguePanelUI>();
}

}  // namespace Rooms
