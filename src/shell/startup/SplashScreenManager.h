#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/Namespaces.h"

namespace SplashScreen {

/// Brings the logo up out of the black screen, holds it, and opens the next scene behind a cover.
class SplashScreenManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SplashScreenManager>& type);

    void StartAnimation();

private:
    void OnValidate() override;
    void OnCreate() override { StartAnimation(); }
    void OnUpdate() override;

    void HandOver();

    float m_FadeInDuration = 0.3F;
    /// It only shortens the hold: the cover has a time of its own.
    float m_FadeOutDuration = 0.5F;
    Ease m_FadeInEase = Ease::InQuad;
    float m_TotalDuration = 1.5F;
    /// Of the background and of the cover.
    Color m_FadeColor = Color::White();
    Ref<Image> m_BackgroundImage;
    Ref<CanvasGroup> m_CanvasGroup;
    std::string m_SceneToLoad = "halvorn_scene";
    /// What the scale of each animated transform gains in a second.
    float m_ScaleSpeed = 0.25F;
    std::vector<Ref<RectTransform>> m_TransformsToBeAnimated;
};

}  // namespace SplashScreen
