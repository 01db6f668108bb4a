#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A switch that a tap flips. It keeps one authored node active while it is on, and another while it is off.
class Toggle : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeInfo<Toggle>& type);

    bool IsOn() const { return m_IsOn; }
    /// Raises `OnValueChanged` if that is a change.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    BindableEvent<bool>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnCreate() override { SetIsOnWithoutNotify(m_IsOn); }

private:
    bool m_IsOn = false;
    Ref<SceneNode> m_OnNode;
    Ref<SceneNode> m_OffNode;
    BindableEvent<bool> m_OnValueChanged;
};

}  // namespace Engine
