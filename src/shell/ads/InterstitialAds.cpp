/*
 * Gates interstitials by sandbox mode, player level and the time since the interval last began. A
 * call to TryShowInterstitial shows an ad, is dropped, or, when the rules agree but no ad is
 * ready, starts a chain of retries. The interval begins anew when the service starts, when an ad
 * is shown and when it is dismissed.
 */
#include "shell/ads/InterstitialAds.h"

#include "engine/core/Time.h"
#include "engine/services/AdService.h"
#include "engine/services/RemoteConfig.h"
#include "events/accessors/Level.h"
#include "events/records/AdEvents.h"
#include "framework/steps/Conditional.h"
#include "shell/ads/AdCounter.h"
#include "shell/analytics/Analytics.h"
#include "shell/developer/SandboxMode.h"

namespace Advertisement::inline Core {
namespace {

using Kestrune::Analytics;
using LevelProgression::Level;

constexpr AdCounter kShown("total_watched_interstitial_count");

constexpr int kDefaultMinLevel = 4;
constexpr float kRetrySeconds = 0.5F;

/// The "interstitial_mode" in which they come as often as the rules allow.
constexpr int kTimedMode = 2;
constexpr float kTimedRequestSeconds = 5;
constexpr int kTimedRequestCount = 1'000'000;

}  // namespace

void InterstitialAds::Initialize() {
    m_Intervals = InterstitialIntervals(RemoteConfig::Get().GetString("interstitial_min_interval", "0-90"));
    // Restarting on dismissal, and not just in Show, keeps the time spent on the ad from counting
    // towards the interval.
    AdService::Get().Notifications().interstitialDismissed.AddListener(
        Bind<&InterstitialAds::RestartInterval>(this, m_Owner));
}

void InterstitialAds::OnServiceStarted() {
    RestartInterval();
    if (RemoteConfig::Get().GetInt("interstitial_mode", 0) != kTimedMode) return;
    // One request every 5 seconds, 1,000,000 times, lasts about 58 days.
    Conditional::Repeat(kTimedRequestSeconds, kTimedRequestCount,
                        {m_Owner, [] { RequestInterstitialAdEvent::Get(false).SendGlobal(); }});
}

void InterstitialAds::TryShowInterstitial(bool ignoreTimeInterval) {
    // While a retry is pending, further calls are dropped, so one chain runs at a time and keeps
    // the ignoreTimeInterval it began with.
    if (m_IsWaitingForInterstitial || !IsAllowed(ignoreTimeInterval)) return;
    if (!AdService::Get().IsInterstitialReady()) return RetrySoon(ignoreTimeInterval);
    Show();
}

void InterstitialAds::RestartInterval() {
    m_LastInterstitialTime = Time::Now();
}

bool InterstitialAds::IsAllowed(bool ignoreTimeInterval) const {
    if (Sandbox::SandboxMode::Enabled()) return false;
    const int level = Level::Current();
    if (level < RemoteConfig::Get().GetInt("interstitial_min_level", kDefaultMinLevel)) return false;
    // If the interval began at 100 and the level asks for 90 seconds, this turns true at 190.
    return ignoreTimeInterval || m_LastInterstitialTime + m_Intervals.SecondsAt(level) <= Time::Now();
}

void InterstitialAds::RetrySoon(bool ignoreTimeInterval) {
    const auto retry = [this, ignoreTimeInterval] {
        // Has to be cleared first, or the call below would return at once and the retries would
        // end. That call checks the rules again, so a chain also stops when they no longer allow
        // an ad.
        m_IsWaitingForInterstitial = false;
        TryShowInterstitial(ignoreTimeInterval);
    };
    m_IsWaitingForInterstitial = true;
    Conditional::Wait(kRetrySeconds).Do({m_Owner, retry});
}

void InterstitialAds::Show() {
    // Set before the event, which takes along the parameters pending at that moment.
    Analytics::SetParam("total_shown_interstitial_count", kShown.Take());
    Analytics::Event("interstitial_shown", Level::Current());
    RestartInterval();
    AdService::Get().ShowInterstitial();
}

}  // namespace Advertisement::inline Core
