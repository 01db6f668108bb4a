/*
 * Fills a shop section's cards on start and, for a flash sale, runs the countdown and the
 * restocks; separately, it switches off far entries of a scroll list. A flash sale begins its
 * timer and day check some frames after the first fill. The day check relies on the day kept in
 * `SerializationContext`, while the restock at the end of the countdown relies on `m_ResetDeal`,
 * which lives only in memory. The culling shares no state with the sections and runs whenever the
 * scroll view reports a change.
 */
#include "economy/shop/ShopSectionUI.h"

#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/device/DeviceClock.h"
#include "engine/layout/ContentSizeFitter.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "shell/time/TimeManager.h"

namespace Shop {
namespace {

constexpr int kCanvasDelayTicks = 5;
constexpr int kRefreshDelayTicks = 20;
constexpr int64_t kTimerInterval = 1000;
constexpr int kLastMinute = 59;

struct LocalClock {
    int day;
    int hour;
    int minute;
};

LocalClock Now() {
    using namespace std::chrono;
    // One reading serves all three fields, so day, hour and minute agree even around midnight.
    // Seconds are dropped: 21:15:48 gives hour 21, minute 15.
    const auto now = DeviceClock::Get().LocalNow();
    const auto today = floor<days>(now);
    const hh_mm_ss time(floor<minutes>(now - today));
    return {static_cast<int>(static_cast<unsigned>(year_month_day(today).day())),
            static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())};
}

/// Whether the item lies within `margin` of the viewport's height.
bool IsNearViewport(const Transform& viewport, const Transform& child, float margin) {
    const float position = viewport.InverseTransformPoint(child.Position()).y;
    const Rect& own = child.GetRect();
    const Rect& view = viewport.GetRect();
    // The two height ranges must overlap once the viewport's is widened by `margin` at both ends.
    // With a viewport from -500 to 500 and a margin of 600, an entry whose top edge is at -1150 is
    // out, as the limit is -1100.
    return position + own.Min().y <= view.Max().y + margin && position + own.Max().y >= view.Min().y - margin;
}

}  // namespace

void ShopSectionUI::Describe(TypeInfo<ShopSectionUI>& type) {
    type.Field("m_ShopSection", &ShopSectionUI::m_ShopSection);
    type.Field("m_Canvas", &ShopSectionUI::m_Canvas);
    type.Field("m_TimeText", &ShopSectionUI::m_TimeText);
    type.Field("m_BundleDuration", &ShopSectionUI::m_BundleDuration);
}

void ShopSectionUI::OnValidate() {
    RequireFields({{"m_ShopSection", m_ShopSection}, {"m_Canvas", m_Canvas}});
    if (IsFlashSale()) RequireFields({{"m_TimeText", m_TimeText}});
}

void ShopSectionUI::OnStart() {
    m_HasStarted = true;
    // Card and item are paired by index, so a child without a `ShopItemUI` still takes up a slot.
    for (const auto& child : Node().Children()) m_ShopItemBoxes.push_back(child->GetComponent<ShopItemUI>());
    SetShopItemUIs();
    Conditional::WaitFrames(kCanvasDelayTicks).Do({this, [this] { m_Canvas->SetEnabled(true); }});
    if (!IsFlashSale()) return;
    m_TimeText->SetEnabled(true);
    Conditional::WaitFrames(kRefreshDelayTicks).Do(Bind<&ShopSectionUI::RefreshFlashSaleIfRequired>(this));
}

void ShopSectionUI::OnDisable() {
    // Without `m_HasStarted`, a node switched off before its start would store today, and the
    // later day check would find no change.
    if (m_HasStarted && IsFlashSale()) SerializationContext::Default().SetInt(kDayAndMonthKey, Now().day);
}

void ShopSectionUI::SetShopItemUIs() {
    const auto& items = m_ShopSection->GetShopItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // With four cards and six items, the first four are filled, then the error is logged and
        // the rest dropped. Cards beyond the last item are left as they are.
        if (i >= m_ShopItemBoxes.size() || !m_ShopItemBoxes[i]) {
            Log::Error("Not enough shop item ui on Flash Sale");
            return;
        }
        m_ShopItemBoxes[i]->SetValues(items[i]);
    }
}

void ShopSectionUI::RefreshFlashSaleIfRequired() {
    TimeManagement::TimeManager::StartPeriodicInvocation(Bind<&ShopSectionUI::UpdateTimer>(this), kTimerInterval);
    SerializationContext& context = SerializationContext::Default();
    const int today = Now().day;
    // With no stored day the default is today, so the very first run fills the cards without a
    // restock.
    if (context.GetInt(kDayAndMonthKey, today) == today) {
        SetShopItemUIs();
    } else {
        ReStockFlashSaleItems();
    }
    context.SetInt(kDayAndMonthKey, today);
}

void ShopSectionUI::ReStockFlashSaleItems() {
    // The section restocks before its items are read, so the cards are given the list as it stands
    // afterwards.
    m_ShopSection->TryRestock();
    const auto& items = m_ShopSection->GetShopItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= m_ShopItemBoxes.size() || !m_ShopItemBoxes[i]) {
            Log::Error("Not enough shop item ui on Flash Sale");
            return;
        }
        m_ShopItemBoxes[i]->Restock(items[i]);
    }
}

void ShopSectionUI::UpdateTimer(int64_t /*elapsed*/) {
    const LocalClock now = Now();
    // At 21:15 with a duration of 23 this gives 2 and 44, shown as "02H:44M". Both reach 0 at
    // 23:59.
    const int hours = m_BundleDuration - now.hour;
    const int minutes = kLastMinute - now.minute;
    m_TimeText->SetText(fmt::format("{:02}H:{:02}M", hours, minutes));

    // The timer can fire repeatedly while the countdown stands at zero, and the flag lets only the
    // first call restock. It clears once more than one hour is left, which after midnight is at
    // once: 23 - 0 = 23.
    if (m_ResetDeal && hours > 1) {
        m_ResetDeal = false;
    } else if (!m_ResetDeal && hours == 0 && minutes <= 0) {
        m_ResetDeal = true;
        ReStockFlashSaleItems();
    }
}

void ScrollRectExtensions::DisableHiddenContentChild(ScrollView& scrollView, float distanceToRecalcVisibility,
                                                     float distanceMarginForLoad) {
    const Ref<Transform> content = scrollView.Content();
    if (!content) return;
    const float start = content->LocalPosition().y;
    const Ref<ScrollView> view(&scrollView);
    const auto cull = [view, content, start, distanceToRecalcVisibility, distanceMarginForLoad](Vec2 /*position*/) {
        // The distance is measured from the position at install, not from the last check. Nearer
        // than that, entries keep the state they had.
        if (!content || std::abs(content->LocalPosition().y - start) < distanceToRecalcVisibility) return;
        const Transform& viewport = view->GetTransform();
        for (const auto& child : content->Node().Children()) {
            if (child->ChildCount() == 0) return;
            const bool visible = IsNearViewport(viewport, child->GetTransform(), distanceMarginForLoad);
            if (const Ref<ContentSizeFitter> fitter = child->GetComponent<ContentSizeFitter>()) {
                fitter->SetEnabled(visible);
            }
            // Only the first child is switched, so the entry itself stays active and its rect can
            // still be measured when it comes back into range.
            child->Children().front()->SetActive(visible);
        }
    };
    scrollView.OnValueChanged().AddListener(Callback<void(Vec2)>(view, cull));
}

void ScrollRectDisabler::OnCreate() {
    if (const Ref<ScrollView> view = Node().GetComponent<ScrollView>()) {
        ScrollRectExtensions::DisableHiddenContentChild(*view, ScrollRectExtensions::kDistanceToRecalcVisibility,
                                                        ScrollRectExtensions::kDistanceMarginForLoad);
    }
}

}  // namespace Shop
