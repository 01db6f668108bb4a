#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Callback.h"
#include "events/accessors/ResourceType.h"
#include "events/records/Payloads.h"

namespace Shop::inline Data {

/// A price, and how much one purchase of it gives.
struct PaymentData {
    static void Describe(TypeInfo<PaymentData>& type);

    int quantity = 1;
    PaymentType type = PaymentType::Free;
    /// In gold or diamonds; the other types ignore it.
    int cost = 0;
};

/// Only a flash sale behaves differently from the others.
enum class ShopSectionType { Resource = 0, FlashSale = 2, SpecialDeal = 3, PopUp = 4 };

/// Something that a shop card can sell. The records are authored inside section assets and last the run, so a card
/// may hand them callbacks that they keep until a purchase ends.
class IShopItem : public std::enable_shared_from_this<IShopItem> {
public:
    using CommonBase = IShopItem;

    virtual ~IShopItem() = default;

    /// Null-safe: an item without a picture answers none.
    virtual Ref<Sprite> Icon() const = 0;
    virtual std::string Name() const = 0;
    virtual const PaymentData& GetPaymentData() const = 0;
    /// The card's picture of the item, where a bought item starts its flight.
    virtual void SetUITransform(Ref<Transform> transform) = 0;
    /// The key of the stock that the card keeps.
    virtual int ItemTemplateId() const = 0;
    /// The stock that a restock gives.
    virtual int StockQuantity() const = 0;
    /// Whether the stock is counted at all.
    virtual bool Consumable() const = 0;
    /// Whether the card offers an info button.
    virtual bool HasInfo() const = 0;

    virtual void Initialize() {}
    virtual void ReStock() {}
    virtual void OnInfoButton() {}
    /// Tells the sound which purchase it was, or that it failed.
    virtual void SendPurchaseEvent(bool result) = 0;
    /// Pays, and then hands over what was bought. Exactly one of the actions follows, unless the price was no price.
    virtual void TryPurchaseItem(Action onSuccess, Action onFail, Action onTimeout) = 0;
};

/// The items of one part of the shop or of a popup, in the order of their cards.
class ShopSection final : public DataAsset {
public:
    static void Describe(TypeInfo<ShopSection>& type);

    /// Initializes every item first, so a flash-sale item has made its pick.
    const std::vector<std::shared_ptr<IShopItem>>& GetShopItems() const;
    void TryRestock() const;

    // NOLINTBEGIN(readability-identifier-naming)
    ShopSectionType shopSectionType = ShopSectionType::Resource;
    std::vector<std::shared_ptr<IShopItem>> ShopItems;
    // NOLINTEND(readability-identifier-naming)

protected:
    void OnValidate() override;
};

}  // namespace Shop::inline Data
