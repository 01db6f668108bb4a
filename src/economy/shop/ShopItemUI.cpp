/*
 * Binds a card to an item and carries a press of the buy button through to the stored stock.
 * SetValues reads the price and the saved stock and draws them; OnPurchaseButton locks the card
 * and starts the item's purchase. The item's callbacks unlock it again, on success after the stock
 * has been lowered and stored. A single card takes its item from a section by index and binds
 * itself at its start.
 */
#include "economy/shop/ShopItemUI.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Enum.h"
#include "events/accessors/Level.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "shell/helpers/UIExtensions.h"

namespace Shop {
namespace {

constexpr float kHapticIntensity = 0.4F;
constexpr float kHapticSharpness = 0.5F;
/// Free offers draw attention to the shop from this level on.
constexpr int kPingAboveLevel = 2;
constexpr int kPingDelayTicks = 5;

constexpr std::string_view kCostPrefix = "<size=120%><align=\"center\">";

std::string Upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

void ShopItemUI::Describe(TypeInfo<ShopItemUI>& type) {
    type.Field("m_ItemImage", &ShopItemUI::m_ItemImage);
    type.Field("m_DescriptionText", &ShopItemUI::m_DescriptionText);
    type.Field("m_PurchaseButton", &ShopItemUI::m_PurchaseButton);
    type.Field("m_CostText", &ShopItemUI::m_CostText);
    type.Field("m_InfoButton", &ShopItemUI::m_InfoButton);
    type.Operation("OnPurchaseButton", &ShopItemUI::OnPurchaseButton);
    type.Operation("OnInfoButton", &ShopItemUI::OnInfoButton);
    type.Operation("EnableButton", &ShopItemUI::EnableButton);
}

void ShopItemUI::OnValidate() {
    RequireFields({{"m_ItemImage", m_ItemImage},
                   {"m_DescriptionText", m_DescriptionText},
                   {"m_PurchaseButton", m_PurchaseButton},
                   {"m_CostText", m_CostText}});
}

// An item with id 12 is stored under shop_item_12_quantity. Items that answer the same id share
// one stock.
std::string ShopItemUI::StockKey(const IShopItem& item) {
    return fmt::format(fmt::runtime(kStockKeyFormat), item.ItemTemplateId());
}

void ShopItemUI::SetValues(std::shared_ptr<IShopItem> item) {
    m_ShopItem = std::move(item);
    m_ShopItem->SetUITransform(m_ItemImage->GetTransform());
    m_PaymentData = m_ShopItem->GetPaymentData();
    // The item's own quantity is only the default for a key that was never stored. A stored 0
    // stays 0, so a sold-out card is still sold out when it is bound again.
    m_StockQuantity = SerializationContext::Default().GetInt(StockKey(*m_ShopItem), m_ShopItem->StockQuantity());

    BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe(*m_ItemImage, m_ShopItem->Icon());
    SetCostText();
    SetDescription();
    if (m_InfoButton) {
        // One handler, however often the card is bound again.
        m_InfoButton->OnClick().RemoveListener(Bind<&ShopItemUI::OnInfoButton>(this));
        if (m_ShopItem->HasInfo()) m_InfoButton->OnClick().AddListener(Bind<&ShopItemUI::OnInfoButton>(this));
        // Hides the button by scale and leaves its node active.
        m_InfoButton->GetTransform().SetLocalScale(Vec3(m_ShopItem->HasInfo() ? 1 : 0));
    }

    m_IsActive = true;
    GetTransform().SetLocalScale(Vec3(1));

    const bool isFree = m_PaymentData.type == PaymentType::Free;
    // The comparison is strict: with the limit at 2, level 3 is the first that pings. An offer
    // with no stock left does not ping.
    if (isFree && m_StockQuantity > 0 && LevelProgression::Level::Current() > kPingAboveLevel) {
        Conditional::WaitFrames(kPingDelayTicks)
            .Do({this, [] { SceneManagement::PingSceneEvent::Get(SceneManagement::SceneId::Shop).SendGlobal(); }});
    }
}

// A gold price of 50 becomes the prefix, the sprite named GOLD and then 50. The sprite name is the
// enum name in capitals.
void ShopItemUI::SetCostText() {
    std::string text(kCostPrefix);
    switch (m_PaymentData.type) {
        case PaymentType::Free: text += "FREE"; break;
        case PaymentType::Rewarded: text += "<sprite name=REWARDED> FREE"; break;
        case PaymentType::Gold:
        case PaymentType::Diamond:
            text += fmt::format("<sprite name={}>{}", Upper(EnumName(m_PaymentData.type)), m_PaymentData.cost);
            break;
        default: text += std::to_string(m_PaymentData.cost); break;
    }
    m_CostText->SetText(text);
}

// An uncounted item shows how much one purchase gives, a counted one how many purchases are left.
// A stock of 3 reads "3  LEFT"; at 0 the price and the buy button disappear and the text says that
// it is out of stock.
void ShopItemUI::SetDescription() {
    if (!m_ShopItem->Consumable()) {
        m_DescriptionText->SetText(std::to_string(m_PaymentData.quantity));
        return;
    }
    const bool inStock = m_StockQuantity > 0;
    m_CostText->SetEnabled(inStock);
    m_PurchaseButton->Node().SetActive(inStock);
    m_DescriptionText->SetText(inStock ? fmt::format("{}  LEFT", m_StockQuantity) : std::string("OUT OF STOCK"));
}

void ShopItemUI::OnPurchaseButton() {
    RaziduveGiveHapticEvent::Get(kHapticIntensity, kHapticSharpness).SendGlobal();
    // Guards the purchase apart from the button's own state, since this method is also registered
    // as an operation. A press that is turned away here has still given its haptic.
    if (!m_IsActive || !m_ShopItem) return;
    m_IsActive = false;
    m_PurchaseButton->SetInteractable(false);

    if (m_ShopItem->Consumable() && m_StockQuantity <= 0) return m_ShopItem->SendPurchaseEvent(false);
    const Action enable = Bind<&ShopItemUI::EnableButton>(this);
    // Failure and timeout share one action: both just unlock the card and leave the stock as it
    // was.
    m_ShopItem->TryPurchaseItem(Bind<&ShopItemUI::OnPurchased>(this), enable, enable);
}

// The stock falls here and not at the press, so only a completed purchase uses it up. A stock of 1
// becomes 0, is stored, and SetDescription takes the buy button away.
void ShopItemUI::OnPurchased() {
    if (m_ShopItem->Consumable()) {
        --m_StockQuantity;
        SerializationContext::Default().SetInt(StockKey(*m_ShopItem), m_StockQuantity);
        SetDescription();
    }
    EnableButton();
}

void ShopItemUI::OnInfoButton() {
    if (m_ShopItem) m_ShopItem->OnInfoButton();
}

void ShopItemUI::Restock(std::shared_ptr<IShopItem> item) {
    if (m_ShopItem && m_ShopItem->Consumable()) {
        m_StockQuantity = m_ShopItem->StockQuantity();
        // Has to be stored before SetValues, which reads the stock back by key. If the new item
        // has the same id, it would otherwise show the old count.
        SerializationContext::Default().SetInt(StockKey(*m_ShopItem), m_StockQuantity);
        SetDescription();
    }
    SetValues(std::move(item));
}

// Changes only whether the button is shown; the lock of a running purchase is left alone.
void ShopItemUI::TogglePurchaseButton(bool visible) {
    m_PurchaseButton->Node().SetActive(visible);
}

void ShopItemUI::EnableButton() {
    m_IsActive = true;
    m_PurchaseButton->SetInteractable(true);
}

void SingleShopItemUI::Describe(TypeInfo<SingleShopItemUI>& type) {
    type.Extends<ShopItemUI>();
    type.Field("m_Section", &SingleShopItemUI::m_Section);
    type.Field("m_ItemIndex", &SingleShopItemUI::m_ItemIndex);
}

void SingleShopItemUI::OnValidate() {
    // This override replaces the base hook, so the card's own fields are checked only through this
    // call.
    ShopItemUI::OnValidate();
    RequireFields({{"m_Section", m_Section}});
    // The negative test comes first, because -1 cast to size_t would be a huge number. Three items
    // allow 0 to 2. The list is read directly, since GetShopItems would also initialize the items.
    if (m_ItemIndex < 0 || static_cast<size_t>(m_ItemIndex) >= m_Section->ShopItems.size()) {
        throw std::invalid_argument(fmt::format("the section has no item {}", m_ItemIndex));
    }
}

void SingleShopItemUI::OnStart() {
    // Goes through GetShopItems so that a flash-sale item has its template before the card asks
    // for its name, icon and stock key.
    SetValues(m_Section->GetShopItems().at(static_cast<size_t>(m_ItemIndex)));
}

}  // namespace Shop
