/*
 * Takes a rewarded request from click to answer. A request is shown at once, timed out at once, or
 * put in m_Waiting, which a repeating poll checks against the deadline and the ad service.
 * m_Showing holds the request whose ad is running and blocks a second ad until the result comes
 * in.
 */
#include "shell/ads/RewardedAds.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "shell/developer/SandboxMode.h"

namespace Advertisement::inline Core {
namespace {

/// A request that would wait no longer than this many seconds does not wait at all.
constexpr float kShortestWait = 0.01F;

/// Takes the list for itself, since an answer may bring a new request.
void TimeOutAll(std::vector<RewardedRequest> requests) {
    for (const RewardedRequest& request : requests) request.TimeOut();
}

}  // namespace

void RewardedAds::OnServiceStarted() {
    AdService::Get().SetRewardedResultCallback(Bind<&RewardedAds::OnRewardedAdResult>(this, m_Owner));
}

bool RewardedAds::TryShowRewarded(RewardedRequest request, float timeoutSeconds) {
    request.ReportClick();
    if (Sandbox::SandboxMode::Enabled()) {
        Conclude(request, RewardedResult::Finished);
        return true;
    }
    if (CanShow()) {
        Show(std::move(request));
        return true;
    }
    if (timeoutSeconds > kShortestWait) {
        StartWaitForAd(std::move(request), timeoutSeconds);
    } else {
        // The timeout callback runs before this method returns false, so a caller must be ready
        // for an answer during its own call.
        request.TimeOut();
    }
    return false;
}

bool RewardedAds::CanShow() {
    return m_Network.EnsureStarted() && !m_Showing && AdService::Get().IsRewardedAvailable();
}

void RewardedAds::Show(RewardedRequest request) {
    // Set before the others are timed out: if one of their callbacks asks for an ad again, CanShow
    // is already false and that request cannot start a second ad.
    m_Showing = std::move(request);
    TimeOutAll(std::exchange(m_Waiting, {}));
    if (!Guarded([] { AdService::Get().ShowRewarded(); })) OnRewardedAdResult(RewardedResult::Failed);
}

void RewardedAds::OnRewardedAdResult(RewardedResult result) {
    // Emptied before the callbacks run, so that they may start another ad. A result that arrives
    // while nothing is showing is ignored.
    if (const auto request = std::exchange(m_Showing, std::nullopt)) Conclude(*request, result);
}

void RewardedAds::Conclude(const RewardedRequest& request, RewardedResult result) {
    m_Interstitials.RestartInterval();
    request.Conclude(result);
}

void RewardedAds::StartWaitForAd(RewardedRequest request, float timeoutSeconds) {
    // Replaces the deadline for all who wait: with 3 seconds each, requests at 10 and 12 both last
    // until 15.
    m_TimeoutTime = Time::Now() + timeoutSeconds;
    m_Waiting.push_back(std::move(request));
    if (!m_Polling.IsDone()) return;
    m_Polling = Conditional::While({m_Owner, [this] { return !m_Waiting.empty(); }})
                    .Do(Bind<&RewardedAds::Poll>(this, m_Owner));
}

void RewardedAds::Poll() {
    // The deadline is checked before the ad, so an ad that becomes available just then is not
    // shown.
    if (Time::Now() >= m_TimeoutTime) return TimeOutAll(std::exchange(m_Waiting, {}));
    if (!CanShow()) return;
    RewardedRequest latest = std::move(m_Waiting.back());
    // Removed before Show, which times out whatever is still in the list.
    m_Waiting.pop_back();
    Show(std::move(latest));
}

}  // namespace Advertisement::inline Core
