/*
 * Works out how much of the screen a banner covers and switches a backdrop behind it. The height
 * comes from the screen's density and safe area alone, so it can be set before an ad has loaded.
 * The backdrop instead follows four notifications of the ad service, and the two behaviours share
 * no state.
 */
#include "shell/ads/BannerStrip.h"

#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "engine/services/AdService.h"
#include "framework/helpers/RequireFields.h"

namespace Advertisement {
namespace {

/// A banner is this many pixels high on a screen of the reference density.
constexpr double kReferenceHeight = 54;
constexpr double kReferenceDpi = 160;

}  // namespace

int BannerUtility::CalculateBannerHeight() {
    // At 320 dpi this is 320 / 160 * 54 = 108 pixels.
    return RoundToInt(Screen::Dpi() / kReferenceDpi * kReferenceHeight);
}

void BannerResizer::Describe(TypeInfo<BannerResizer>& type) {
    type.Operation("SetBannerHeight", &BannerResizer::SetBannerHeight);
}

void BannerResizer::SetBannerHeight() {
    const float height = Screen::SafeArea().y + static_cast<float>(BannerUtility::CalculateBannerHeight());
    GetTransform().SetSizeDelta({GetTransform().SizeDelta().x, height});
}

void BannerBGEnabler::Describe(TypeInfo<BannerBGEnabler>& type) {
    type.Field("bg", &BannerBGEnabler::m_Bg);
}

void BannerBGEnabler::OnValidate() {
    RequireFields({{"bg", m_Bg}});
}

void BannerBGEnabler::OnStart() {
    // When SetupInstance returns false, this object adds no listeners and its backdrop is left
    // alone.
    if (!SetupInstance(true)) return;
    AdNotifications& service = AdService::Get().Notifications();
    service.bannerLoaded.AddListener(Bind<&BannerBGEnabler::Show>(this));
    service.bannerExpanded.AddListener(Bind<&BannerBGEnabler::Show>(this));
    service.bannerFailed.AddListener(Bind<&BannerBGEnabler::Hide>(this));
    service.bannerCollapsed.AddListener(Bind<&BannerBGEnabler::Hide>(this));
}

}  // namespace Advertisement
