/*
 * Runs a button through its cycle of click, wait and answer. A click sends a global request that
 * carries three callbacks, and each of them ends in OnAnswer, which unlocks the button and passes
 * the outcome to its handlers. ShowWaiting swaps icon and indicator and locks the button in the
 * meantime. m_AwaitsAnswer links the two sides, since an answer may arrive while the request is
 * still being sent.
 */
#include "shell/ads/RewardedButton.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "events/records/AdEvents.h"
#include "framework/helpers/OwnComponent.h"
#include "framework/helpers/RequireFields.h"

namespace Advertisement {
namespace {

constexpr float kShrinkSeconds = 0.4F;
constexpr float kShrinkOvershoot = 1.5F;
constexpr float kGrowDelay = 0.1F;
constexpr float kGrowSeconds = 0.5F;

// Activates the node at once, although scaling starts after 0.1 seconds and so ends at 0.6, later
// than the 0.4 that Shrink takes.
Tween Grow(SceneNode& node) {
    node.SetActive(true);
    return Tweens::Scale(node.GetTransform(), 1, kGrowSeconds).SetEase(Ease::OutBack).SetDelay(kGrowDelay);
}

Tween Shrink(Ref<SceneNode> node) {
    return Tweens::Scale(node->GetTransform(), 0, kShrinkSeconds)
        .SetEase(Ease::InBack, kShrinkOvershoot)
        .OnComplete({node, [node] { node->SetActive(false); }});
}

}  // namespace

void RewardedButton::Describe(TypeInfo<RewardedButton>& type) {
    type.Field("onSuccess", &RewardedButton::m_OnSuccess);
    type.Field("onFail", &RewardedButton::m_OnFail);
    type.Field("onTimeout", &RewardedButton::m_OnTimeout);
    type.Field("m_RewardedName", &RewardedButton::m_RewardedName);
    type.Field("m_TimeoutSeconds", &RewardedButton::m_TimeoutSeconds);
    type.Field("m_Button", &RewardedButton::m_Button);
    type.Field("m_VideoImage", &RewardedButton::m_VideoImage);
    type.Field("m_ProgressImage", &RewardedButton::m_ProgressImage);
    type.Operation("TryShowAd", &RewardedButton::TryShowAd);
    type.Operation("Disable", &RewardedButton::Disable);
}

void RewardedButton::OnValidate() {
    DefaultToOwnComponent(m_Button, Node());
    RequireFields({{"m_VideoImage", m_VideoImage}, {"m_ProgressImage", m_ProgressImage}});
}

void RewardedButton::OnCreate() {
    m_VideoImage->GetTransform().SetLocalScale(Vec3(1));
    m_ProgressImage->GetTransform().SetLocalScale(Vec3(0));
    m_ProgressImage->Node().SetActive(false);
    // A popup enables its button before it shows it, and so before the button is created.
    if (!m_HasBeenEnabled) Enable({});
}

void RewardedButton::Enable(Action action, std::optional<std::string_view> rewardName) {
    const auto onClick = [this, action = std::move(action)] {
        TryShowAd();
        action();
    };
    // Clears earlier listeners, so that enabling twice replaces the action and a click does not
    // ask for two ads.
    Disable();
    m_Button->OnClick().AddListener(Action(this, onClick));
    m_HasBeenEnabled = true;
    if (rewardName) m_RewardedName = *rewardName;
}

void RewardedButton::Disable() {
    if (m_Button) m_Button->OnClick().RemoveAllListeners();
}

void RewardedButton::TryShowAd() {
    const Action onSuccess(this, [this] { OnAnswer("RW Success", m_OnSuccess); });
    const Action onFail(this, [this] { OnAnswer("RW Fail", m_OnFail); });
    const Action onTimeout(this, [this] { OnAnswer("RW Timeout", m_OnTimeout); });

    // Must be set before sending. Were it set afterwards, it would overwrite the false from an
    // answer given during the call, and the button would stay locked with no answer left to come.
    m_AwaitsAnswer = true;
    const auto evt =
        RequestRewardedAdEvent::Get(m_RewardedName, onSuccess, onFail, m_TimeoutSeconds, onTimeout).SendGlobal();
    // A request with no time to wait has timed out already.
    if (!evt->isReady && m_AwaitsAnswer) ShowWaiting(true);
}

void RewardedButton::OnAnswer(std::string_view note, BindableEvent<>& handlers) {
    Log::Message("{}", note);
    // The state is reset before the handlers run, so that a handler may call TryShowAd again
    // without its new waiting state being undone here.
    m_AwaitsAnswer = false;
    ShowWaiting(false);
    handlers.Invoke();
}

void RewardedButton::ShowWaiting(bool isWaiting) {
    // An earlier Shrink left running would deactivate the very node that is now growing.
    m_Growing.Kill();
    m_Shrinking.Kill();
    m_Growing = Grow((isWaiting ? m_ProgressImage : m_VideoImage)->Node());
    m_Shrinking = Shrink((isWaiting ? m_VideoImage : m_ProgressImage)->Node());
    m_Button->SetInteractable(!isWaiting);
}

}  // namespace Advertisement
