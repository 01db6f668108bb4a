#pragma once

#include "engine/animation/Tween.h"
#include "events/records/SceneEvents.h"
#include "framework/steps/Conditional.h"
#include "shell/navigation/AnimationController.h"

namespace SceneManagement {

/// Stands for one scene, on a node that has a `Button`. The scene manager gives that its click.
class NavigationButton final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<NavigationButton>& type);

    SceneId GetSceneId() const { return m_SceneId; }

    /// Scales it in or out.
    void Toggle(bool enable);
    /// Arriving at its scene ends the ping.
    void SetSelected(bool selected);

    void StartPing();
    void EndPing();
    bool IsPinging() const { return m_IsPinging; }

private:
    void OnValidate() override;

    void ShrinkPing();

    SceneId m_SceneId = SceneId::None;
    Ref<::Animation::AnimationController> m_PingAnimationController;

    bool m_IsPinging = false;
    Tween m_EnableTween;
    Conditional m_PendingShrink;
    Tween m_PingTween;
};

}  // namespace SceneManagement
