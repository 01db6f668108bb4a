#pragma once

#include "events/records/SceneEvents.h"
#include "framework/interface/UITranslateAnim.h"

namespace Core {

/// Slides the row of scene buttons in and out on request.
class NavigationBar final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<NavigationBar>& type);

    void TestEnabled() { m_Animation->Fade(true); }
    void TestDisabled() { m_Animation->Fade(false); }

private:
    void OnValidate() override;
    void OnCreate() override;

    void OnToggle(SceneManagement::ToggleNavigationBarVisibilityEvent& evt) { m_Animation->Fade(evt.visible); }

    /// That of its own node, unless another is authored.
    Ref<UITranslateAnim> m_Animation;
};

}  // namespace Core
