#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "events/Namespaces.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace Advertisement {

/// Knows how much room a banner takes.
class BannerUtility {
public:
    /// In pixels; 0 when the device does not know its density.
    static int CalculateBannerHeight();
};

/// Makes its rectangle as high as a banner and the unsafe edge of the screen below it.
class BannerResizer final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<BannerResizer>& type);

    void SetBannerHeight();

private:
    void OnCreate() override { SetBannerHeight(); }
};

/// Shows a backdrop behind the banner while the ad service reports one.
class BannerBGEnabler final : public SingletonBehaviourOf<BannerBGEnabler> {
public:
    static void Describe(TypeInfo<BannerBGEnabler>& type);

    void OnValidate() override;

private:
    void OnStart() override;
    void Show() { m_Bg->SetActive(true); }
    void Hide() { m_Bg->SetActive(false); }

    Ref<SceneNode> m_Bg;
};

}  // namespace Advertisement
