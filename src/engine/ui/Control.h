#pragma once

#include "engine/ui/DrawStyle.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// The base of what the player operates. It shows being pressed, and being out of use, on all graphics on and below
/// its node. That happens only in the drawing: their colours, positions and scales stay free for others to animate.
class Control : public SceneBehaviour, public IPointerHoverHandler, public IPointerPressHandler, public IDrawStyler {
public:
    static void Describe(TypeInfo<Control>& type);

    /// A control that is not interactable still stops the pointer. A disabled one leaves it to its ancestors.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// Whether it is enabled and interactable, and no canvas group above it says otherwise.
    bool IsUsable() const;
    bool IsPressed() const { return m_IsHeld && m_IsEntered && IsUsable(); }

    void OnValidate() override;
    void OnPointerEnter(PointerEvent& /*event*/) override { m_IsEntered = true; }
    void OnPointerExit(PointerEvent& /*event*/) override { m_IsEntered = false; }
    void OnPointerDown(PointerEvent& event) override { m_IsHeld = Accepts(event); }
    void OnPointerUp(PointerEvent& /*event*/) override { m_IsHeld = false; }
    void Restyle(DrawStyle& style) const override;

protected:
    Control() = default;

    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Primary && IsUsable(); }

private:
    bool m_Interactable = true;
    /// The node, its own or one below it, that sinks while it is pressed.
    Ref<SceneNode> m_Face;
    float m_PressedDrop = 7;
    Color m_PressedTint{0.92F, 0.92F, 0.92F, 1};
    /// Whether it turns grey and matt while it cannot be used.
    bool m_ShowsDisabled = true;

    bool m_IsEntered = false;
    bool m_IsHeld = false;
};

}  // namespace Engine
