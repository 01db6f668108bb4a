/*
 * Implements what the cards sell: how each kind of item pays, names itself and is handed over.
 * ShopItemBase wraps the card's actions and sends the price to PurchaseUtility; once it is paid,
 * Deliver takes over. A template item goes to the inbox, a resource pack is credited at once, and
 * a rewarded item opens a popup whose two buttons credit different entries. The card's success
 * action travels along to the flight animation. A flash-sale item also picks one of its options
 * and stores the choice until a restock.
 */
#include "economy/shop/ShopItems.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "board/helpers/BoardStatusChecker.h"
#include "economy/shop/PurchaseUtility.h"
#include "economy/shop/ResourceRewardPopup.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Enum.h"
#include "engine/text/Unicode.h"
#include "events/accessors/Level.h"
#include "events/records/CatalogueEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/components/Roles.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/ItemManager.h"
#include "items/templates/ItemTemplate.h"
#include "shell/analytics/Analytics.h"
#include "shell/flights/ItemAnimator.h"
#include "shell/navigation/SceneTransitionManager.h"

namespace Shop::inline Data {
namespace {

using BoardManagement::Helpers::BoardStatusChecker;
using Kestrune::Analytics;

/// Packs above this size play the larger purchase sound.
constexpr int kLargePackQuantity = 40;
/// How many of the coming orders count towards the demand of a flash-sale option.
constexpr int kOrdersAhead = 20;
/// What the board's sources can still make counts a tenth as much as an order does.
constexpr int kCreatableShare = 10;

std::string TypeName(ResourceType type) {
    return std::string(EnumName(type));
}

void Run(const Action& action) {
    if (action) action();
}

/// The purchase sound of a resource pack.
int PackSoundIndex(ResourceType type, int quantity) {
    // A pack of exactly 40 is still small: 40 energy gives index 0 and 41 gives 1, while diamonds
    // give 2 and 3.
    const bool isLarge = quantity > kLargePackQuantity;
    switch (type) {
        case ResourceType::Energy: return isLarge ? 1 : 0;
        case ResourceType::Diamond: return isLarge ? 3 : 2;
        default: return 0;
    }
}

void Announce(bool result, int index) {
    auto evt = PurchaseItemEvent::Get(result);
    evt->index = index;
    evt.SendGlobal();
}

Ref<Sprite> IconOf(Ref<ItemTemplate> item) {
    if (!item) return nullptr;
    const auto icon = item->Components().FindKind<BoardManagement::IItemIcon>();
    return icon ? icon->GetIcon() : nullptr;
}

}  // namespace

void ShopItemBase::TryPurchaseItem(Action onSuccess, Action onFail, Action onTimeout) {
    const Owner self(this);
    // Payment alone does not complete the purchase: onSuccess is handed to Deliver, which passes
    // it on with the goods.
    const Action paid(self, [this, onSuccess = std::move(onSuccess)] { Deliver(onSuccess); });
    // The card is unlocked first and the failure announced after it.
    const Action refused(self, [this, onFail = std::move(onFail)] {
        Run(onFail);
        SendPurchaseEvent(false);
    });
    // The timeout is passed on unwrapped, so unlike a refusal it announces no failed purchase.
    PurchaseUtility::TryPurchase(Price(), Context(), paid, refused, std::move(onTimeout), AdName());
}

Ref<Sprite> TemplateShopItem::Icon() const {
    return IconOf(m_ItemTemplate);
}

std::string TemplateShopItem::Name() const {
    return m_ItemTemplate ? m_ItemTemplate->visibleName : std::string();
}

int TemplateShopItem::ItemTemplateId() const {
    return m_ItemTemplate ? m_ItemTemplate->id : -1;
}

void TemplateShopItem::OnInfoButton() {
    Catalogue::ShowInfoEvent::Get(m_ItemTemplate).SendGlobal();
}

void TemplateShopItem::SendPurchaseEvent(bool result) {
    Announce(result, PurchaseItemEvent::kOtherItem);
}

void TemplateShopItem::Deliver(Action onSuccess) {
    // One instance serves the whole purchase: a quantity of 3 sends three reward events that carry
    // this same item.
    const std::shared_ptr<BoardManagement::ItemInstance> item =
        BoardManagement::ItemManager::InstantiateFromTemplate(m_ItemTemplate);
    SendPurchaseEvent(true);
    Analytics::SetParam("item_name", m_ItemTemplate->visibleName);
    Analytics::Event("purchased_item", LevelProgression::Level::Current());

    using SceneManagement::SceneTransitionManager;
    const Ref<Transform> button =
        SceneTransitionManager::HasInstance()
            ? SceneTransitionManager::Instance()->GetSceneButtonTransform(SceneManagement::SceneId::Board)
            : nullptr;
    // The flight carries onSuccess, so it is started even without its end points. With no board
    // button it goes to the origin, and with no card picture it starts where it ends.
    const Vec3 to = button ? button->Position() : Vec3(0);
    const Vec3 from = m_UITransform ? m_UITransform->Position() : to;
    ItemAnimator::MoveItemFromTo(Icon(), from, to, std::move(onSuccess));

    // The inbox places a copy of the item for each entry that is claimed.
    for (int i = 0; i < m_PaymentData.quantity; ++i) BoardManagement::EarnItemRewardEvent::Get(item).SendGlobal();
}

void ItemShop::Describe(TypeInfo<ItemShop>& type) {
    type.Field("m_ItemTemplate", &ItemShop::m_ItemTemplate);
    type.Field("m_PaymentData", &ItemShop::m_PaymentData);
    type.Field("m_Consumable", &ItemShop::m_Consumable);
    type.Field("m_StockQuantity", &ItemShop::m_StockQuantity);
}

void RenewableShopItem::Describe(TypeInfo<RenewableShopItem>& type) {
    type.Field("m_RenewOptions", &RenewableShopItem::m_RenewOptions);
    type.Field("m_PaymentData", &RenewableShopItem::m_PaymentData);
    type.Field("m_StockQuantity", &RenewableShopItem::m_StockQuantity);
    type.Field("BundleId", &RenewableShopItem::BundleId);
}

// The pick is stored per BundleId, so two flash-sale items need different ids to choose
// independently.
std::string RenewableShopItem::Key() const {
    return fmt::format(fmt::runtime(kCurrentTemplateKeyFormat), BundleId);
}

// Keeps the stored pick as long as it is among the options; otherwise takes the option with the
// highest priority and stores it.
void RenewableShopItem::Initialize() {
    SerializationContext& context = SerializationContext::Default();
    const int remembered = context.GetInt(Key(), -1);
    // -1 stands both for nothing stored yet and for a pick that ReStock has cleared. Only ids
    // above zero are looked up.
    if (remembered > 0) {
        const auto kept = std::ranges::find_if(m_RenewOptions, [remembered](const Ref<ItemTemplate>& option) {
            return option && option->id == remembered;
        });
        // A stored id that is no longer offered falls through to a new choice.
        if (kept != m_RenewOptions.end()) {
            m_ItemTemplate = *kept;
            return;
        }
    }

    // The fallback when no option has a priority above zero.
    m_ItemTemplate = m_RenewOptions.front();
    int best = 0;
    for (const Ref<ItemTemplate>& option : m_RenewOptions) {
        const int priority = GetPriority(option);
        // A tie keeps the earlier option: priorities of 0, 4, 4 and 2 choose the second.
        if (priority <= best) continue;
        m_ItemTemplate = option;
        best = priority;
    }
    // The fallback is stored as well, so that the next call finds the same item instead of
    // weighing the board anew.
    context.SetInt(Key(), m_ItemTemplate->id);
}

void RenewableShopItem::ReStock() {
    // Clears only the stored id. The current template stays in use until the next Initialize
    // chooses again.
    SerializationContext::Default().SetInt(Key(), -1);
}

// An item of a source chain is rated by merging alone, with the stock quantity taken into account.
// Any other item is rated by demand: 3 requests in the coming orders and 25 creatable give 3 + 2 =
// 5. The division drops the remainder, so fewer than 10 creatable add nothing.
int RenewableShopItem::GetPriority(Ref<ItemTemplate> item) const {
    if (AssetManagement::IsSourceChain(AssetManagement::Chain(item))) {
        return BoardStatusChecker::ChainMaxLevelMergeWith(item, m_StockQuantity);
    }
    const int creatable = static_cast<int>(BoardStatusChecker::CheckMaxCreatableCountOfItem(item));
    return BoardStatusChecker::GetRequestCountOfItemInNextOrders(item, kOrdersAhead) + creatable / kCreatableShare;
}

Ref<Sprite> ResourceShopItem::Icon() const {
    // An authored icon wins over the database. Without either the answer is null, which the card
    // accepts.
    if (m_Icon) return m_Icon;
    if (!AssetManagement::RuntimeDatabase::HasInstance()) return nullptr;
    return AssetManagement::RuntimeDatabase::Instance()->GetResourceIcon(m_ResourcesType);
}

std::string ResourceShopItem::Name() const {
    // The reward popup uses this spelling as a sprite name and lowers it again for the ad
    // placement.
    return Engine::Unicode::ToUpper(TypeName(m_ResourcesType));
}

// A pack has no template, so its id comes from its resource: energy packs share one stock key and
// the packs of all other resources share another.
int ResourceShopItem::ItemTemplateId() const {
    return m_ResourcesType == ResourceType::Energy ? kEnergyStockId : kOtherStockId;
}

void ResourceShopItem::SendPurchaseEvent(bool result) {
    Announce(result, PackSoundIndex(m_ResourcesType, GetPaymentData().quantity));
}

std::string ResourceShopItem::Context() const {
    return Engine::Unicode::ToLower(TypeName(m_ResourcesType));
}

// Keeps the spelling of the enum name, unlike Context, which lowers it.
std::string ResourceShopItem::AdName() const {
    return TypeName(m_ResourcesType);
}

void ResourceShopItem::Grant(int quantity, Action onSuccess) const {
    // The balance is credited before the flight starts, so it does not depend on the animation.
    // Only onSuccess goes with the flight.
    ResourceManagement::EarnResourceEvent::Get(m_ResourcesType, quantity).SendGlobal();
    ItemAnimator::AnimateTypeSpiral(m_ResourcesType, std::move(onSuccess));
    // A grant of 100 energy is logged as 100_energy_earned_from_rewarded.
    Analytics::Event(fmt::format("{}_{}_earned_from_rewarded", quantity, Context()),
                     LevelProgression::Level::Current());
}

void ResourceShop::Describe(TypeInfo<ResourceShop>& type) {
    type.Field("m_ResourcesType", &ResourceShop::m_ResourcesType);
    type.Field("m_PaymentData", &ResourceShop::m_PaymentData);
    type.Field("m_Icon", &ResourceShop::m_Icon);
}

void ResourceShop::Deliver(Action onSuccess) {
    Grant(m_PaymentData.quantity, std::move(onSuccess));
    SendPurchaseEvent(true);
}

void RewardedShopItem::Describe(TypeInfo<RewardedShopItem>& type) {
    type.Field("m_ResourcesType", &RewardedShopItem::m_ResourcesType);
    type.Field("m_PaymentDatas", &RewardedShopItem::m_PaymentDatas);
    type.Field("m_Icon", &RewardedShopItem::m_Icon);
}

void RewardedShopItem::Claim(size_t entry, Action onSuccess) const {
    // Throws std::out_of_range for an entry that does not exist; ShopSection::OnValidate has
    // required both entries beforehand.
    Grant(m_PaymentDatas.at(entry).quantity, std::move(onSuccess));
}

// Nothing is credited here. The popup receives one action per entry, each with its own copy of
// onSuccess, and the card stays locked until the player's choice has run one of them. The purchase
// is announced when the popup is requested, not when the choice is made.
void RewardedShopItem::Deliver(Action onSuccess) {
    const Owner self(this);
    // Shares ownership of the item with the popup. It needs the item to be held by a shared_ptr,
    // as the items of a section are, or shared_from_this throws.
    ResourceRewardPopup::Content content(shared_from_this(), Icon(),
                                         {self, [this, onSuccess] { Claim(kRewardedEntry, onSuccess); }},
                                         {self, [this, onSuccess] { Claim(kClaimEntry, onSuccess); }});
    ShowPopupEvent<ResourceRewardPopup>::Get(std::move(content)).SendGlobal();
    SendPurchaseEvent(true);
}

}  // namespace Shop::inline Data
