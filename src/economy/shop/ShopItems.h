#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/shop/ShopData.h"

namespace Shop::inline Data {

using BoardManagement::ItemTemplate;

/// What the four kinds share: the card's picture, and paying before handing over.
class ShopItemBase : public IShopItem {
public:
    void SetUITransform(Ref<Transform> transform) final { m_UITransform = transform; }
    void TryPurchaseItem(Action onSuccess, Action onFail, Action onTimeout) final;

protected:
    /// The price that a purchase pays; the first entry for a rewarded offer.
    virtual const PaymentData& Price() const { return GetPaymentData(); }
    /// What the spend is reported as.
    virtual std::string Context() const = 0;
    /// The placement of a rewarded price.
    virtual std::string AdName() const = 0;
    /// Hands over what has been paid for, and runs `onSuccess` once it has arrived.
    virtual void Deliver(Action onSuccess) = 0;

    Ref<Transform> m_UITransform;
};

/// A board item, which goes to the inbox by way of the board's button.
class TemplateShopItem : public ShopItemBase {
public:
    Ref<Sprite> Icon() const final;
    std::string Name() const final;
    const PaymentData& GetPaymentData() const final { return m_PaymentData; }
    int ItemTemplateId() const final;
    int StockQuantity() const final { return m_StockQuantity; }
    bool HasInfo() const final { return true; }
    void OnInfoButton() final;
    void SendPurchaseEvent(bool result) final;

    Ref<ItemTemplate> Template() const { return m_ItemTemplate; }

protected:
    std::string Context() const final { return "flashsale"; }
    std::string AdName() const final { return Name(); }
    void Deliver(Action onSuccess) final;

    Ref<ItemTemplate> m_ItemTemplate;
    PaymentData m_PaymentData;
    int m_StockQuantity = kDefaultStock;

private:
    static constexpr int kDefaultStock = 5;
};

/// One board item at a price, counted or not.
class ItemShop final : public TemplateShopItem {
public:
    static void Describe(TypeInfo<ItemShop>& type);

    bool Consumable() const override { return m_Consumable; }

private:
    bool m_Consumable = false;
};

/// The flash-sale offer: the board item among its options that the board and the coming orders want most. The pick is
/// stored, and kept until a restock.
class RenewableShopItem final : public TemplateShopItem {
public:
    static constexpr std::string_view kCurrentTemplateKeyFormat = "{0}_current_template_id";

    static void Describe(TypeInfo<RenewableShopItem>& type);

    bool Consumable() const override { return true; }
    void Initialize() override;
    void ReStock() override;

    /// How much the player wants the item now; the option with the most wins.
    int GetPriority(Ref<ItemTemplate> item) const;
    const std::vector<Ref<ItemTemplate>>& RenewOptions() const { return m_RenewOptions; }

private:
    std::string Key() const;

    std::vector<Ref<ItemTemplate>> m_RenewOptions;
    // NOLINTNEXTLINE(readability-identifier-naming)
    int BundleId = 0;
};

/// An amount of a resource.
class ResourceShopItem : public ShopItemBase {
public:
    /// The stock keys of the resources, which no template uses.
    static constexpr int kEnergyStockId = 29;
    static constexpr int kOtherStockId = 28;

    Ref<Sprite> Icon() const final;
    /// The type in capitals: "DIAMOND".
    std::string Name() const final;
    int ItemTemplateId() const final;
    int StockQuantity() const final { return 1; }
    bool Consumable() const final { return false; }
    bool HasInfo() const final { return false; }
    void SendPurchaseEvent(bool result) final;

    ResourceType Type() const { return m_ResourcesType; }
    /// Earns `quantity` of the resource and flies it to its counter; `onSuccess` runs when the last icon lands.
    void Grant(int quantity, Action onSuccess) const;

protected:
    std::string Context() const final;
    std::string AdName() const final;

    ResourceType m_ResourcesType = ResourceType::Diamond;
    Ref<Sprite> m_Icon;
};

/// A resource pack at a price.
class ResourceShop final : public ResourceShopItem {
public:
    static void Describe(TypeInfo<ResourceShop>& type);

    const PaymentData& GetPaymentData() const override { return m_PaymentData; }

private:
    void Deliver(Action onSuccess) override;

    PaymentData m_PaymentData;
};

/// A resource that opens the reward popup once paid: the plain amount of the first entry, or the larger one of the
/// second after an ad.
class RewardedShopItem final : public ResourceShopItem {
public:
    static constexpr size_t kClaimEntry = 0;
    static constexpr size_t kRewardedEntry = 1;

    static void Describe(TypeInfo<RewardedShopItem>& type);

    RewardedShopItem() { m_ResourcesType = ResourceType::Energy; }

    const PaymentData& GetPaymentData() const override { return m_PaymentDatas.at(kClaimEntry); }
    /// Gives the amount of entry `entry`.
    void Claim(size_t entry, Action onSuccess) const;
    size_t EntryCount() const { return m_PaymentDatas.size(); }
    const std::vector<PaymentData>& PaymentDatas() const { return m_PaymentDatas; }

private:
    void Deliver(Action onSuccess) override;

    std::vector<PaymentData> m_PaymentDatas;
};

}  // namespace Shop::inline Data
