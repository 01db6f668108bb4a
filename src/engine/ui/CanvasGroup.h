#pragma once

#include "engine/ui/DrawStyle.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Fades everything on and below its node, and can take it out of the player's reach. Nested groups all apply.
class CanvasGroup final : public SceneBehaviour, public IDrawStyler, public IRaycastFilter {
public:
    static void Describe(TypeInfo<CanvasGroup>& type);

    /// What is faded out can still be hit.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }

    /// When off, the controls in the group are hit but do not react.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// When off, the pointer goes through the group.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    void OnValidate() override;
    void Restyle(DrawStyle& style) const override { style.tint.a *= m_Alpha; }
    bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const override { return m_BlocksRaycasts; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

}  // namespace Engine
