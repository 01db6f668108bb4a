#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Raises an event when the player taps a graphic on or below its node, without looking like a button.
class ClickTrigger final : public SceneBehaviour, public IPointerClickHandler {
public:
    static void Describe(TypeInfo<ClickTrigger>& type);

    BindableEvent<>& OnClick() { return m_OnClick; }

    void OnPointerClick(PointerEvent& event) override;

private:
    BindableEvent<> m_OnClick;
};

}  // namespace Engine
