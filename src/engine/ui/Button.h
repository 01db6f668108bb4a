#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Raises an event when the player taps it.
class Button : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeInfo<Button>& type);

    BindableEvent<>& OnClick() { return m_OnClick; }

    void OnPointerClick(PointerEvent& event) override;

private:
    BindableEvent<> m_OnClick;
};

}  // namespace Engine
