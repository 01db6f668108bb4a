#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardTest.h"
#include "board/helpers/IOrderQueue.h"
#include "economy/EconomyTypes.h"
#include "economy/shop/ResourceRewardPopup.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopItems.h"
#include "engine/content/Resources.h"
#include "events/records/AdEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/ItemEvents.h"
#include "shell/popup/PopupWindowScene.h"

namespace Shop {

/// Stands in for the order queue: the designed orders still to come.
struct QueueStandIn final : BoardManagement::Helpers::IOrderQueue {
    std::vector<Ref<ItemTemplate>> CheckPointOrderItems() const override { return {}; }
    std::vector<std::vector<Ref<ItemTemplate>>> NextOrdersItems(int amount) const override {
        return {next.begin(), next.begin() + std::min<ptrdiff_t>(amount, std::ssize(next))};
    }

    std::vector<std::vector<Ref<ItemTemplate>>> next;
};

/// What the shop's callbacks have seen, in order: "success", "fail", "timeout".
struct Outcomes {
    Action Success() {
        return {Owner::None(), [this] { seen.emplace_back("success"); }};
    }
    Action Fail() {
        return {Owner::None(), [this] { seen.emplace_back("fail"); }};
    }
    Action Timeout() {
        return {Owner::None(), [this] { seen.emplace_back("timeout"); }};
    }

    std::vector<std::string> seen;
};

/// A board of 3 x 3 with teas up to level 8, kettles of which the second is a source, and an order queue, and stand-ins
/// for what a purchase talks to: a wallet that pays what it holds, an ad service that answers as the test says, the
/// inbox and the purchase sound.
class ShopTest : public BoardManagement::BoardTest {
protected:
    /// `Held` keeps the answers for the test to give later.
    enum class Ad { Watched, Failed, NeverCame, Held };
    struct HeldAd {
        Action watched, failed, timedOut;
    };

    ShopTest() : BoardTest([](TypeRegistry& types) { ResourceManagement::RegisterEconomyTypes(types); }) {
        WriteContent("data/Items/Tea.yaml", BoardManagement::ChainYaml("Tea", 1, 8));
        WriteContent("data/Items/Kettle.yaml", R"(
- {name: Chain, ItemChain: {id: 2, visibleName: Kettle}}
- {name: Kettle1, ItemTemplate: {id: 201, visibleName: Kettle 1, m_Components: [
   ChainMember: {chain: Items/Kettle/Chain, level: 1}]}}
- {name: Kettle2, ItemTemplate: {id: 202, visibleName: Kettle 2, m_Components: [
   ChainMember: {chain: Items/Kettle/Chain, level: 2}, RechargeableSource: {spawnCount: 20, items: [Items/Tea/Tea1]}]}}
)");
    }

    void SetUp() override {
        AddBoard(3, 3);
        BoardManagement::Helpers::IOrderQueue::SetCurrent(&m_Queue);
        Listen<ResourceManagement::SpendResourceEvent>([this](auto& evt) {
            m_Spent.push_back(fmt::format("{} {} {}", EnumName(evt.type), evt.amount, evt.context));
            int& balance = m_Balance[evt.type];
            evt.result = balance >= evt.amount ? EventResult::Success : EventResult::Canceled;
            if (evt.result == EventResult::Success) balance -= evt.amount;
        });
        Listen<ResourceManagement::EarnResourceEvent>(
            [this](auto& evt) { m_Earned.push_back(fmt::format("{} {}", EnumName(evt.type), evt.amount)); });
        Listen<Advertisement::RequestRewardedAdEvent>([this](auto& evt) {
            m_AdRequests.push_back(fmt::format("{} {}", evt.name, evt.timeoutSeconds));
            if (m_Ad == Ad::Held) {
                m_Held = {evt.onSuccess, evt.onFail, evt.onTimeout};
                return;
            }
            const Action answer = m_Ad == Ad::Watched ? evt.onSuccess : m_Ad == Ad::Failed ? evt.onFail : evt.onTimeout;
            if (answer) answer();
        });
        Listen<BoardManagement::EarnItemRewardEvent>([this](auto& evt) { m_Inbox.push_back(evt.itemInstance); });
        Listen<PurchaseItemEvent>([this](auto& evt) {
            m_Announced.push_back(fmt::format("{} {}", evt.success ? "sold" : "unsold", evt.index));
        });
        Listen<ShowPopupEvent<ResourceRewardPopup>>([this](auto& evt) {
            m_RewardPopup = std::static_pointer_cast<const ResourceRewardPopup::Content>(evt.popupContent);
        });
    }

    void TearDown() override { BoardManagement::Helpers::IOrderQueue::SetCurrent(nullptr); }

    /// The popup window, as the game has it, with an exit button and a shield.
    static void AddPopupWindow() {
        AddScene(OrrinTemplateProjects::UI::PopupWindowNodes("Canvas: {sortingOrder: 40}"), "Window");
    }

    /// A section of the items written so: "[ResourceShop: {m_ResourcesType: Energy}]".
    Ref<ShopSection> MakeSection(std::string_view items, std::string_view type = "Resource") {
        const std::string name = fmt::format("Section{}", ++m_Sections);
        WriteContent(fmt::format("data/Shop/{}.yaml", name),
                     fmt::format("ShopSection: {{shopSectionType: {}, ShopItems: {}}}", type, items));
        return Resources::Load<ShopSection>("Shop/" + name);
    }

    /// The one item of a section, as content reads it: "ResourceShop: {m_ResourcesType: Energy}".
    template <class T>
    std::shared_ptr<T> Make(std::string_view item) {
        return std::dynamic_pointer_cast<T>(MakeSection(fmt::format("[{}]", item))->ShopItems.at(0));
    }

    QueueStandIn m_Queue;
    std::map<ResourceType, int> m_Balance;
    Ad m_Ad = Ad::Watched;
    HeldAd m_Held;
    std::vector<std::string> m_Spent;
    std::vector<std::string> m_Earned;
    std::vector<std::string> m_AdRequests;
    std::vector<std::string> m_Announced;
    std::vector<std::shared_ptr<BoardManagement::ItemInstance>> m_Inbox;
    std::shared_ptr<const ResourceRewardPopup::Content> m_RewardPopup;
    Outcomes m_Card;
    int m_Sections = 0;
};

}  // namespace Shop
