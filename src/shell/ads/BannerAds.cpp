/*
 * Keeps the banner in step with two shared variables, one saying that it is wanted and one that it
 * is on screen. Service notifications write the second, and changes to either come back here to
 * load or destroy the banner.
 */
#include "shell/ads/BannerAds.h"

#include <string_view>

#include "engine/core/Errors.h"
#include "engine/services/AdService.h"
#include "engine/services/RemoteConfig.h"
#include "framework/steps/Conditional.h"
#include "framework/variables/VariableKinds.h"

namespace Advertisement::inline Core {
namespace {

/// Seconds within which a banner that was called off may still report that it has loaded.
constexpr float kLateLoadSeconds = 1;

BoolVariable& Enabled() {
    return *Var::Get<BoolVariable>("BannerEnabled");
}

BoolVariable& Visible() {
    return *Var::Get<BoolVariable>("BannerVisible");
}

void Note(std::string_view notification, bool isVisible) {
    Log::Message("{}", notification);
    Visible().SetValue(isVisible);
}

}  // namespace

void BannerAds::Initialize() {
    AdNotifications& service = AdService::Get().Notifications();
    service.bannerLoaded.AddListener(Action(m_Owner, [] { Note("OnTarvoltBannerLoaded", true); }));
    service.bannerFailed.AddListener(Action(m_Owner, [] { Note("OnTarvoltBannerFailed", false); }));
    service.bannerExpanded.AddListener(Action(m_Owner, [] { Note("OnTarvoltBannerExpanded", true); }));
    service.bannerCollapsed.AddListener(Action(m_Owner, [] { Note("OnTarvoltBannerCollapsed", true); }));
}

void BannerAds::OnServiceStarted() {
    Visible().OnModified().AddListener(Bind<&BannerAds::OnVisibleChanged>(this, m_Owner));
    Enabled().OnModified().AddListener(Bind<&BannerAds::OnEnabledChanged>(this, m_Owner));
    // The listener is already attached, so a notifying set could load the banner through
    // OnEnabledChanged and again through the next line.
    Enabled().SetValueWithoutNotify(RemoteConfig::Get().GetInt("banner_enabled", 0) != 0);
    if (Enabled().Value()) Show();
}

void BannerAds::OnEnabledChanged(bool isEnabled) {
    if (isEnabled) return Show();
    RemoveUnlessWanted();
    // A load report arriving late sets BannerVisible to true again; this second pass puts it back
    // to false.
    Conditional::Wait(kLateLoadSeconds).Do(Bind<&BannerAds::RemoveUnlessWanted>(this, m_Owner));
}

void BannerAds::OnVisibleChanged(bool isVisible) {
    if (isVisible && !Enabled().Value()) Hide();
}

void BannerAds::Show() {
    // The request is recorded only if the guarded call succeeds, and Hide does nothing without it.
    if (Guarded([] { AdService::Get().LoadBanner(); })) m_BannerRequested = true;
}

void BannerAds::Hide() {
    if (m_BannerRequested && Guarded([] { AdService::Get().DestroyBanner(); })) m_BannerRequested = false;
}

void BannerAds::RemoveUnlessWanted() {
    // Tested again because the banner may have been switched back on during the wait.
    if (Enabled().Value()) return;
    Hide();
    Visible().SetValue(false);
}

}  // namespace Advertisement::inline Core
