#pragma once

#include "engine/ui/Button.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/SceneEvents.h"
#include "framework/interface/UITranslateAnim.h"

namespace UI {

/// Runs the bar at the top of the screen: fits it and the navigation bar to each scene that is requested, answers its
/// buttons, and says where each resource's counter is.
class ResourceBarManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ResourceBarManager>& type);

    /// These do nothing while a popup that the bar opened is showing.
    void ShowResourcePopup(ResourceType type);
    void ShowEnergyPopup() { ShowResourcePopup(ResourceType::Energy); }
    void ShowLevelInfoPopup();

    /// Makes no request, so the bar stays as it is.
    void SwitchToShopScene();

    /// Late, so that it registers after the scene manager, whose answers it reads at the same priority.
    int ExecutionOrder() const override { return 1; }

private:
    using SceneId = SceneManagement::SceneId;

    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

    void OnSceneChangeRequest(SceneManagement::SceneChangeRequestEvent& evt);
    void OnGetResourceTransform(GetResourceUITransform& evt) const;
    void OnPopupExit(PopupExitEvent& /*evt*/) { m_PopupEnabled = false; }
    void OnExitButton() const;

    template <class Behaviour, class Content>
    void ShowPopup(Content content);

    Ref<Transform> m_EnergyBar;
    Ref<Transform> m_DiamondBar;
    Ref<Transform> m_GoldBar;
    Ref<SceneNode> m_SettingsRoot;
    Ref<SceneNode> m_ExitRoot;
    Ref<Button> m_GemButton;
    Ref<Button> m_EnergyButton;
    Ref<Button> m_ExperienceButton;
    Ref<Button> m_ShopButton;
    Ref<Button> m_ExitButton;
    /// Has a `UITranslateAnim` on or below it.
    Ref<SceneNode> m_ShopHeader;

    Ref<UITranslateAnim> m_ShopAnim;
    bool m_PopupEnabled = false;
    SceneId m_ExitTarget = SceneId::Board;
};

}  // namespace UI
