#pragma once

#include <vector>

#include "engine/scene/SceneBehaviour.h"
#include "events/Namespaces.h"
#include "framework/steps/Conditional.h"

namespace UI {

/// One entry of the toggle menu, and where it stands when the menu is open.
struct ToggleMenuItem {
    static void Describe(TypeInfo<ToggleMenuItem>& type);

    Ref<RectTransform> transform;
    /// The anchored position in the unfolded menu.
    Vec2 targetPosition{0};
};

/// A small menu that unfolds from a gear button, and folds again by itself. Its entries fold into the gear's anchored
/// position, so they need the same parent and anchors.
class ToggleMenu final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ToggleMenu>& type);

    bool IsVisible() const { return m_IsVisible; }

    void OnClick() { ToggleState(); }
    /// The entries set off from the far end of their way, even if they had not reached it.
    void ToggleState();

private:
    void OnValidate() override;
    void OnStart() override;

    void Animate(const ToggleMenuItem& item) const;

    Ref<RectTransform> m_Gear;
    Ref<RectTransform> m_Background;
    std::vector<ToggleMenuItem> m_Items;
    float m_FoldedHeight = 0;
    float m_UnfoldedHeight = 0;
    float m_Duration = 0.3F;

    bool m_IsVisible = false;
    Conditional m_CancelConditional;
};

}  // namespace UI
