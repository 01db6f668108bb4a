#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/content/BindableEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/Namespaces.h"

namespace Advertisement {

/// A button that offers a rewarded ad, and shows an indicator in place of its icon while it waits for one.
/// Once it has been disabled or deactivated, it takes clicks again only after `Enable`.
class RewardedButton final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<RewardedButton>& type);

    /// Has a click ask for the ad and then run `action` at once, whatever becomes of the ad. Without a `rewardName`
    /// the placement stays what it was.
    void Enable(Action action, std::optional<std::string_view> rewardName = std::nullopt);
    /// Removes the button's listeners. The calls that content has wired to it stay.
    void Disable();
    void TryShowAd();
    /// Whether an ad has been asked for and has neither been watched, nor failed, nor given up on.
    bool AwaitsAnswer() const { return m_AwaitsAnswer; }

    BindableEvent<>& OnSuccess() { return m_OnSuccess; }
    /// Also when the player has skipped the ad.
    BindableEvent<>& OnFail() { return m_OnFail; }
    BindableEvent<>& OnTimeout() { return m_OnTimeout; }

    void OnValidate() override;

private:
    void OnCreate() override;
    void OnDisable() override { Disable(); }

    void OnAnswer(std::string_view note, BindableEvent<>& handlers);
    void ShowWaiting(bool isWaiting);

    BindableEvent<> m_OnSuccess;
    BindableEvent<> m_OnFail;
    BindableEvent<> m_OnTimeout;
    /// The placement, for analytics.
    std::string m_RewardedName = "unnamed";
    float m_TimeoutSeconds = 3;
    Ref<Button> m_Button;
    Ref<Image> m_VideoImage;
    Ref<Image> m_ProgressImage;

    Tween m_Growing;
    Tween m_Shrinking;
    bool m_HasBeenEnabled = false;
    bool m_AwaitsAnswer = false;
};

}  // namespace Advertisement
