/*
 * Registers the economy's classes with the type registry that the caller passes in, covering
 * resources, levels, orders, inventory and shop. Data classes, managers and interface elements are
 * all listed here, grouped by area with related types sharing one call. The function keeps no
 * state and only adds to the registry.
 */
#include "economy/EconomyTypes.h"

#include "economy/inventory/InventoryGateway.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/levels/ExperienceBar.h"
#include "economy/levels/LevelData.h"
#include "economy/levels/LevelProgressionManager.h"
#include "economy/orders/Order.h"
#include "economy/orders/OrderManager.h"
#include "economy/orders/ui/OrderCards.h"
#include "economy/orders/ui/OrderUIElement.h"
#include "economy/resources/ResourceManager.h"
#include "economy/resources/ResourcePopup.h"
#include "economy/shop/ResourceRewardPopup.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopItemUI.h"
#include "economy/shop/ShopItems.h"
#include "economy/shop/ShopSectionUI.h"
#include "engine/content/TypeInfo.h"

namespace ResourceManagement {

// A new economy class that content should know needs its header included above and its name added
// to one of these calls.
void RegisterEconomyTypes(Engine::TypeRegistry& types) {
    types.Add<ResourceManager>();
    types.Add<LevelProgression::LevelDataCollection, LevelProgression::LevelProgressionManager>();
    types.Add<UI::ExperienceBar>();
    types.Add<Orders::Order, Orders::OrderItem, Orders::OrderContainer, Orders::OrderManager>();
    types.Add<Orders::OrderUIElement, Orders::OrderCards>();
    // The inventory classes live in another top-level namespace, hence the full qualification.
    types.Add<OrrinTemplateProjects::Inventory::InventoryManager, OrrinTemplateProjects::Inventory::InventoryGateway>();
    types.Add<Shop::PaymentData, Shop::ShopSection>();
    types.Add<Shop::ItemShop, Shop::RenewableShopItem, Shop::ResourceShop, Shop::RewardedShopItem>();
    types.Add<Shop::ShopItemUI, Shop::SingleShopItemUI, Shop::ShopSectionUI, Shop::ScrollRectDisabler>();
    types.Add<Shop::ResourceRewardPopup, ResourcePopup>();
}

}  // namespace ResourceManagement
