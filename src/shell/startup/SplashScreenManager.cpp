/*
 * Plays the splash from creation on: a tween sequence tints the background, fades the canvas group
 * in, waits, and calls HandOver. That passes the scene load to the transition as an action. Apart
 * from the sequence, every update enlarges the listed transforms.
 */
#include "shell/startup/SplashScreenManager.h"

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/helpers/RequireFields.h"
#include "framework/interface/FadeInOut.h"

namespace SplashScreen {
namespace {

constexpr float kBackgroundDuration = 0.2F;
constexpr float kHandOverDuration = 0.5F;
constexpr float kCoverShare = 0.5F;

}  // namespace

void SplashScreenManager::Describe(TypeInfo<SplashScreenManager>& type) {
    type.Field("FadeInDuration", &SplashScreenManager::m_FadeInDuration);
    type.Field("FadeOutDuration", &SplashScreenManager::m_FadeOutDuration);
    type.Field("FadeInEase", &SplashScreenManager::m_FadeInEase);
    type.Field("TotalDuration", &SplashScreenManager::m_TotalDuration);
    type.Field("FadeColor", &SplashScreenManager::m_FadeColor);
    type.Field("BackgroundImage", &SplashScreenManager::m_BackgroundImage);
    type.Field("CanvasGroup", &SplashScreenManager::m_CanvasGroup);
    type.Field("SceneToLoad", &SplashScreenManager::m_SceneToLoad);
    type.Field("ScaleSpeed", &SplashScreenManager::m_ScaleSpeed);
    type.Field("TransformsToBeAnimated", &SplashScreenManager::m_TransformsToBeAnimated);
}

void SplashScreenManager::StartAnimation() {
    // The tweens are given only end values, so the starting ones must be set before them.
    m_CanvasGroup->SetAlpha(0);
    m_BackgroundImage->SetColor(Color::Black());
    // With the default durations the tint takes 0.2 s, the fade 0.3 s and the hold 1.5 - 0.3 - 0.5
    // = 0.7 s, so HandOver runs after 1.2 s. The total does not count the tint.
    Tweens::NewSequence()
        .Append(Tweens::Tint(*m_BackgroundImage, m_FadeColor, kBackgroundDuration).SetEase(m_FadeInEase))
        .Append(Tweens::Fade(*m_CanvasGroup, 1, m_FadeInDuration).SetEase(m_FadeInEase))
        .AppendInterval(m_TotalDuration - m_FadeInDuration - m_FadeOutDuration)
        .AppendCallback(Bind<&SplashScreenManager::HandOver>(this));
}

void SplashScreenManager::OnValidate() {
    RequireFields({{"BackgroundImage", m_BackgroundImage},
                   {"CanvasGroup", m_CanvasGroup},
                   {"TransformsToBeAnimated", m_TransformsToBeAnimated}});
}

void SplashScreenManager::OnUpdate() {
    for (const Ref<RectTransform> transform : m_TransformsToBeAnimated) {
        // Added, not multiplied, so growth is linear at any frame rate: at 0.25 a second, a scale
        // of 1 is 1.3 after 1.2 s.
        transform->SetLocalScale(transform->LocalScale() + m_ScaleSpeed * Time::DeltaTime());
    }
}

void SplashScreenManager::HandOver() {
    // The lambda captures this, so m_SceneToLoad is read when the transition runs the action, not
    // now.
    const Action load{this, [this] { SceneManager::Get().LoadScene(m_SceneToLoad, LoadMode::Single); }};
    FadeInOut::Instance()->DoTransition(load, kHandOverDuration, m_FadeColor, kCoverShare);
}

}  // namespace SplashScreen
