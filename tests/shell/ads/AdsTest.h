#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/services/AdService.h"
#include "events/accessors/Level.h"
#include "events/records/AdEvents.h"
#include "shell/ShellTest.h"

namespace Advertisement {

/// An ad service that does nothing by itself: the test reads what it was asked, and answers in its place.
class ScriptedAds final : public AdService {
public:
    using AdService::ReportRewardedResult;

    void Start(const AdSetup& setup) override { starts.push_back(setup); }
    bool IsInterstitialReady() const override { return hasAds; }
    void ShowInterstitial() override { Count(interstitials); }
    bool IsRewardedAvailable() const override { return hasAds; }
    void ShowRewarded() override { Count(rewarded); }
    void LoadBanner() override { Count(bannerLoads); }
    void DestroyBanner() override { Count(bannerRemovals); }

    bool hasAds = true;
    bool throws = false;
    std::vector<AdSetup> starts;
    int interstitials = 0;
    int rewarded = 0;
    int bannerLoads = 0;
    int bannerRemovals = 0;

private:
    void Count(int& calls) const {
        if (throws) throw std::runtime_error("the ad service broke");
        ++calls;
    }
};

/// The ads controller over a scripted service.
class AdsTest : public Testing::ShellTest<> {
protected:
    /// A new run with this remote configuration, in which the service has not been started.
    void Launch(std::string_view remoteConfig = "{}") {
        WriteContent("remote_config.yaml", remoteConfig);
        Relaunch();
        Runtime::Provide<AdService>(std::make_unique<ScriptedAds>());
        AddScene("[{name: Ads, components: [AdManager, InputDispatcher]}, {name: Log, components: [EmberfallWrapper]}]",
                 "Services");
        Step();
    }

    void LaunchStarted(std::string_view remoteConfig = "{}") {
        Launch(remoteConfig);
        Ads().Notifications().started.Invoke();
    }

    static ScriptedAds& Ads() { return dynamic_cast<ScriptedAds&>(AdService::Get()); }
    static void SetLevel(int level) { LevelProgression::Level::Variable()->SetValue(level); }

    int TakeMessages(std::string_view text) { return m_Log.Take(LogLevel::Message, text); }
};

}  // namespace Advertisement
