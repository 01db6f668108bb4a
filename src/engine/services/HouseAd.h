#pragma once

#include <string>

#include "engine/content/BindableEvent.h"
#include "engine/scene/SceneBehaviour.h"

namespace Engine {

/// The card that `LocalAds` shows over the whole screen. It counts down in real time and then destroys its node.
class HouseAd final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<HouseAd>& type);

    /// `onClosed` hears whether it ran to its end, once, however it goes.
    void Play(bool isRewarded, Callback<void(bool)> onClosed);
    void Skip();

    void OnValidate() override;

private:
    void OnDestroy() override { m_OnClosed(m_IsFinished); }

    Routine CountDown();

    float m_Seconds = 5;
    /// Shown only when there is a reward to earn.
    Ref<SceneNode> m_RewardNote;
    /// The whole seconds that are left, whenever they change.
    BindableEvent<std::string> m_OnCount;
    /// The share of the time that is left, in every frame.
    BindableEvent<float> m_OnShareLeft;

    Callback<void(bool)> m_OnClosed;
    bool m_IsFinished = false;
};

/// The banner of `LocalAds`. It stands on the bottom edge of the safe area, where the game leaves room for it.
class HouseBanner final : public SceneBehaviour {
private:
    void OnCreate() override;
};

}  // namespace Engine
