#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/shop/ShopData.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace Shop {

/// Fills the cards of its direct children from one section. A flash sale also counts down to the end of the local day,
/// and restocks on a new day of the month and once at 23:59.
///
/// Its node stays active while the shop is hidden by its canvas: switching it off stores today as the day of the last
/// refresh, so a sale that is switched off never restocks on the next day.
class ShopSectionUI final : public SceneBehaviour {
public:
    static constexpr std::string_view kDayAndMonthKey = "day_and_month";

    static void Describe(TypeInfo<ShopSectionUI>& type);

    const std::vector<Ref<ShopItemUI>>& Cards() const { return m_ShopItemBoxes; }
    Ref<ShopSection> Section() const { return m_ShopSection; }

    void OnValidate() override;

private:
    void OnStart() override;
    void OnDisable() override;

    bool IsFlashSale() const { return m_ShopSection->shopSectionType == ShopSectionType::FlashSale; }
    void SetShopItemUIs();
    void RefreshFlashSaleIfRequired();
    void ReStockFlashSaleItems();
    void UpdateTimer(int64_t elapsed);

    Ref<ShopSection> m_ShopSection;
    Ref<Canvas> m_Canvas;
    /// Only a flash sale needs it.
    Ref<Text> m_TimeText;
    /// The last hour of the sale's day.
    int m_BundleDuration = kDefaultBundleDuration;

    std::vector<Ref<ShopItemUI>> m_ShopItemBoxes;
    /// The restock of 23:59 has been done today.
    bool m_ResetDeal = false;
    bool m_HasStarted = false;

    static constexpr int kDefaultBundleDuration = 23;
};

/// Keeps long lists light: once the content has moved far enough from where it was at install, entries well outside
/// the viewport lose their first child and their size fitter. Each entry keeps its place in the layout.
class ScrollRectExtensions {
public:
    static constexpr float kDistanceToRecalcVisibility = 400;
    static constexpr float kDistanceMarginForLoad = 600;

    static void DisableHiddenContentChild(ScrollView& scrollView, float distanceToRecalcVisibility,
                                          float distanceMarginForLoad);
};

/// Installs the culling on its own scroll view.
class ScrollRectDisabler final : public SceneBehaviour {
private:
    void OnCreate() override;
};

}  // namespace Shop
