#pragma once

#include <span>
#include <vector>

#include "engine/ui/Canvas.h"
#include "framework/interface/UIAnimation.h"

namespace OrrinCommon::inline Interface {

/// Shows and hides several animations together, and can keep a canvas off while they are hidden.
class UIAnimGroup final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<UIAnimGroup>& type);

    void FadeIn();
    /// The canvas goes off `duration` later, even if the group has been shown again by then.
    void FadeOut();
    void Fade(bool show) { show ? FadeIn() : FadeOut(); }

    void OnValidate() override;

private:
    void OnEnable() override;

    /// Those that a show or hide is passed on to.
    std::span<const Ref<UIAnimGroup>> IncludedGroups() const;

    /// Whether it is shown whenever it is enabled.
    bool m_OnStart = false;
    bool m_IncludeChildrenGroups = false;
    std::vector<Ref<UIAnimation>> m_Animations;
    Ref<Canvas> m_Canvas;
    std::vector<Ref<UIAnimGroup>> m_ChildrenGroups;
    float m_Duration = 0;
};

}  // namespace OrrinCommon::inline Interface
