/*
 * Describes prices and sections to the type system, prepares or restocks the items of a section,
 * and rejects authored items that the shop code could not handle.
 */
#include "economy/shop/ShopData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "economy/shop/ShopItems.h"
#include "engine/content/TypeInfo.h"

namespace Shop::inline Data {

void PaymentData::Describe(TypeInfo<PaymentData>& type) {
    type.Field("quantity", &PaymentData::quantity);
    type.Field("type", &PaymentData::type);
    type.Field("cost", &PaymentData::cost);
}

void ShopSection::Describe(TypeInfo<ShopSection>& type) {
    type.Field("shopSectionType", &ShopSection::shopSectionType);
    type.Field("ShopItems", &ShopSection::ShopItems);
}

const std::vector<std::shared_ptr<IShopItem>>& ShopSection::GetShopItems() const {
    // Runs on each call. A flash-sale item keeps its stored pick, so repeated calls give the same
    // item until a restock clears it.
    for (const auto& item : ShopItems) item->Initialize();
    return ShopItems;
}

void ShopSection::TryRestock() const {
    for (const auto& item : ShopItems) item->ReStock();
}

void ShopSection::OnValidate() {
    for (size_t i = 0; i < ShopItems.size(); ++i) {
        const IShopItem* item = ShopItems[i].get();
        // GetShopItems and TryRestock call each item without a check, so an empty slot has to stop
        // here.
        if (!item) throw std::invalid_argument(fmt::format("shop item {} is empty", i));
        const auto* renewable = dynamic_cast<const RenewableShopItem*>(item);
        // RenewableShopItem::Initialize falls back on the first option, so there must be one.
        if (renewable && renewable->RenewOptions().empty()) {
            throw std::invalid_argument(fmt::format("flash-sale item {} has no option to choose from", i));
        }
        const auto* rewarded = dynamic_cast<const RewardedShopItem*>(item);
        // The constant is an index, so the count has to be larger: an index of 1 needs two
        // entries.
        if (rewarded && rewarded->EntryCount() <= RewardedShopItem::kRewardedEntry) {
            throw std::invalid_argument(fmt::format("rewarded item {} needs a claim and a rewarded entry", i));
        }
    }
}

}  // namespace Shop::inline Data
