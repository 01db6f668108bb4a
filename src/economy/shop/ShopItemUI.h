#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/shop/ShopData.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Shop {

/// One card of the shop or of a popup, bound to one item: its picture, price, stock or amount, an info button and a
/// buy button. The stock of a counted item is stored per item, and falls only when a purchase has been completed.
///
/// One purchase runs at a time: the buy button stays off until the purchase has succeeded, failed or timed out.
class ShopItemUI : public SceneBehaviour {
public:
    static constexpr std::string_view kStockKeyFormat = "shop_item_{0}_quantity";

    static void Describe(TypeInfo<ShopItemUI>& type);

    void SetValues(std::shared_ptr<IShopItem> item);
    void OnPurchaseButton();
    void OnInfoButton();
    /// Refills the stock of the item it shows, when that is counted, and then shows `item`.
    void Restock(std::shared_ptr<IShopItem> item);
    void TogglePurchaseButton(bool visible);
    void EnableButton();

    const std::shared_ptr<IShopItem>& ShopItem() const { return m_ShopItem; }
    int Stock() const { return m_StockQuantity; }

    void OnValidate() override;

private:
    static std::string StockKey(const IShopItem& item);

    void SetCostText();
    void SetDescription();
    void OnPurchased();

    Ref<Image> m_ItemImage;
    Ref<Text> m_DescriptionText;
    Ref<Button> m_PurchaseButton;
    Ref<Text> m_CostText;
    /// Optional.
    Ref<Button> m_InfoButton;

    bool m_IsActive = true;
    std::shared_ptr<IShopItem> m_ShopItem;
    PaymentData m_PaymentData;
    int m_StockQuantity = 0;
};

/// A card that binds itself to one item of a section when it starts.
class SingleShopItemUI final : public ShopItemUI {
public:
    static void Describe(TypeInfo<SingleShopItemUI>& type);

    Ref<ShopSection> Section() const { return m_Section; }
    int ItemIndex() const { return m_ItemIndex; }

    void OnValidate() override;

private:
    void OnStart() override;

    Ref<ShopSection> m_Section;
    int m_ItemIndex = 0;
};

}  // namespace Shop
