/*
 * Stands in for an ad network with two blueprints, one for cards and one for the banner. Outcomes
 * go through `Later` onto the main thread queue, so listeners do not run inside the call that
 * caused them. A card passes from `ShowCard` through its closing callback to `OnCardClosed`, which
 * frees the slot and then reports.
 */
#include "engine/services/LocalAds.h"

#include <utility>

#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/core/Errors.h"
#include "engine/core/Graveyard.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/HouseAd.h"
#include "engine/services/Outages.h"
#include "engine/tasks/MainThreadQueue.h"

namespace Engine {
namespace {

constexpr std::string_view kCard = "services/ad_card";
constexpr std::string_view kBanner = "services/ad_banner";

SceneNode& Show(std::string_view path) {
    const Ref<Blueprint> blueprint = Resources::Load<Blueprint>(path);
    if (!blueprint) throw ContentError(fmt::format("blueprints/{}.yaml: the file is missing", path));
    SceneNode& node = Instantiate(blueprint->Root());
    SceneManager::Get().KeepAcrossLoads(node);
    return node;
}

}  // namespace

void LocalAds::Start(const AdSetup&) {
    Later([this] {
        // A repeated `Start` finds the flag set and notifies nobody. Until the first has run from
        // the queue, `HasAds` is false.
        if (!std::exchange(m_IsStarted, true)) Notifications().started.Invoke();
    });
}

void LocalAds::ShowInterstitial() {
    if (CanShowCard()) ShowCard(false);
}

void LocalAds::ShowRewarded() {
    if (CanShowCard()) return ShowCard(true);
    Later([this] { ReportRewardedResult(RewardedResult::Failed); });
}

void LocalAds::LoadBanner() {
    m_IsLoadingBanner = true;
    Later([this] { FinishLoadingBanner(); });
}

void LocalAds::DestroyBanner() {
    // Calls off a load that is still queued: `FinishLoadingBanner` finds the flag cleared and
    // reports nothing.
    m_IsLoadingBanner = false;
    Destroy(std::exchange(m_Banner, nullptr));
}

bool LocalAds::HasAds() const {
    return m_IsStarted && !Outages::IsOutOfReach(OutsideService::Ads);
}

void LocalAds::ShowCard(bool isRewarded) {
    const Ref<HouseAd> card = Show(kCard).GetComponent<HouseAd>();
    if (!card) throw ContentError(fmt::format("blueprints/{}.yaml: its root has no HouseAd", kCard));
    const auto onClosed = [this, isRewarded](bool isFinished) {
        // The card calls this while its node is being destroyed, so the report is put off until
        // the queue runs.
        Later([=, this] { OnCardClosed(isRewarded, isFinished); });
    };
    card->Play(isRewarded, {this, onClosed});
    m_IsShowingCard = true;
}

void LocalAds::OnCardClosed(bool isRewarded, bool isFinished) {
    // Cleared before anything is reported, so that a listener can ask for the next ad at once.
    m_IsShowingCard = false;
    if (!isRewarded) return Notifications().interstitialDismissed.Invoke();
    // Asked again at closing: if the connection was lost meanwhile, even a card that ran to its
    // end gives `Failed`.
    if (!HasAds()) return ReportRewardedResult(RewardedResult::Failed);
    ReportRewardedResult(isFinished ? RewardedResult::Finished : RewardedResult::Skipped);
}

void LocalAds::FinishLoadingBanner() {
    // Two `LoadBanner` calls before the queue runs get one answer, since the first run takes the
    // flag.
    if (!std::exchange(m_IsLoadingBanner, false)) return;
    // A banner that already stands counts as loaded, even during an outage.
    if (!m_Banner && HasAds()) m_Banner = Show(kBanner);
    (m_Banner ? Notifications().bannerLoaded : Notifications().bannerFailed).Invoke();
}

void LocalAds::Later(std::function<void()> work) {
    MainThreadQueue::Get().Post({this, std::move(work)});
}

}  // namespace Engine
