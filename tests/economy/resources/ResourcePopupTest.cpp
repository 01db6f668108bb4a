/*
 * Sends the global events that can open a resource popup and checks which of them do, and what the
 * opened window then offers. The popup waits in a scene under a disabled canvas; when an event for
 * its resource arrives it moves under Window/Panel/Content, which is where the tests look for it.
 * The tutorial key in the default SerializationContext steers the popup, so the moment at which it
 * is set matters.
 */
#include <gmock/gmock.h>

#include "economy/resources/ResourcePopup.h"
#include "economy/shop/ShopTest.h"
#include "events/saving/SerializationContext.h"
#include "shell/popup/Popup.h"

namespace ResourceManagement {
namespace {

using OrrinTemplateProjects::UI::Popup;

/// The energy popup, once its free refill has been taken, with two cards for a section of three packs.
class ResourcePopupTest : public Shop::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Set before the scene is added, so the popup already finds the refill taken when it
        // starts and hides its Free node.
        SerializationContext::Default().SetBool(ResourcePopup::kTutorialShownKey, true);
        AddPopupWindow();
        // Three packs against Card0 and Card1 leave one pack without a card, which accounts for
        // the single error that both tests take from m_Log.
        const Ref<Shop::ShopSection> section = MakeSection(R"([
            ResourceShop: {m_ResourcesType: Energy, m_PaymentData: {quantity: 20, type: Gold, cost: 10}},
            ResourceShop: {m_ResourcesType: Energy, m_PaymentData: {quantity: 50, type: Diamond, cost: 10}},
            ResourceShop: {m_ResourcesType: Energy, m_PaymentData: {quantity: 90, type: Diamond, cost: 15}}])");
        WriteContent("blueprints/card.yaml", R"(
components:
  - ShopItemUI: {m_ItemImage: ./Icon, m_DescriptionText: ./Description, m_PurchaseButton: ./Buy, m_CostText: ./Buy/Label}
children:
  - {name: Icon, components: [Image]}
  - {name: Description, components: [Text]}
  - {name: Buy, components: [Image, Button], children: [{name: Label, components: [Text]}]}
)");
        AddScene(fmt::format(R"(
- name: Waiting
  components: [Canvas: {{enabled: false}}]
  children:
    - name: Energy
      components:
        - ResourcePopup: {{ShopSection: {}, m_PurchaseButton: ./Free/Button, m_PurchaseButtonParent: ./Free,
                          m_ButtonText: ./Free/Button/Label}}
      children:
        - {{name: Free, children: [{{name: Button, components: [Image, Button], children: [{{name: Label, components: [Text]}}]}}]}}
        - {{name: Card$i, repeat: 2, blueprint: card}}
)",
                             "Shop/" + section->Name()),
                 "Popups");
        Step();
    }

    static bool IsOpen() { return Popup::IsShowing(); }
};

TEST_F(ResourcePopupTest, AnswersForItsOwnResourceOnlyAndShowsItsCards) {
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "Not enough ui for resource shop item"), 1);
    EXPECT_FALSE(Node("Waiting/Energy/Free").ActiveSelf());
    EXPECT_TRUE(Node("Waiting/Energy/Card0/Buy").ActiveSelf());

    // Both events name a resource other than Energy, one as a shortage and one as a direct request
    // to show the popup. The second of play gives a wrong opening time to appear.
    NotEnoughResourceEvent::Get(ResourceType::Gold, 10).SendGlobal();
    Shop::ShowPopupEvent<ResourcePopup>::Get(ResourcePopupContent(ResourceType::Diamond)).SendGlobal();
    Play(1);
    EXPECT_FALSE(IsOpen());

    NotEnoughResourceEvent::Get(ResourceType::Energy, 10).SendGlobal();
    Play(1);
    EXPECT_TRUE(Popup::IsOpenWith(Node("Window/Panel/Content/Energy")));
    EXPECT_TRUE(Get<Engine::Button>("Window/Panel/Exit").Enabled());
}

TEST_F(ResourcePopupTest, OnlyTheEnergyPopupWaitsForItsRefillWithoutAnExit) {
    m_Log.Take(LogLevel::Error, "Not enough ui for resource shop item");
    AddScene(fmt::format(R"(
- name: WaitingGold
  components: [Canvas: {{enabled: false}}]
  children:
    - name: Gold
      components: [ResourcePopup: {{ShopSection: {}, m_ResourceType: Gold}}]
      children: [{{name: Card, blueprint: card}}]
)",
                         "Shop/" + MakeSection("[ResourceShop: {m_ResourcesType: Gold}]")->Name()),
             "GoldPopups");
    Step();
    // Changed after both popups have started. With the key at false the Gold popup must still open
    // with its exit enabled, so a locked exit has to depend on the resource and not on the key
    // alone.
    SerializationContext::Default().SetBool(ResourcePopup::kTutorialShownKey, false);

    NotEnoughResourceEvent::Get(ResourceType::Gold, 10).SendGlobal();
    Play(1);
    ASSERT_TRUE(Popup::IsOpenWith(Node("Window/Panel/Content/Gold")));
    EXPECT_TRUE(Get<Engine::Button>("Window/Panel/Exit").Enabled());
}

}  // namespace
}  // namespace ResourceManagement
