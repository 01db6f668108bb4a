#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/helpers/OwnComponent.h"

namespace OrrinCommon::inline Binding {

/// The base of a behaviour that shows the values it is given in an interface element: `uiElement`, or else the one on
/// its own node. It works in the very frame in which it is switched on.
template <class Element>
class UIBinder : public SceneBehaviour {
public:
    static void Describe(TypeInfo<UIBinder>& type) { type.Field("uiElement", &UIBinder::m_UiElement); }

    void OnValidate() override { DefaultToOwnComponent(m_UiElement, Node()); }

protected:
    UIBinder() = default;

    Element& UiElement() const { return *m_UiElement; }

    void OnCreate() override {
        SkipStart();
        // One that was added in code has not been through the check.
        OnValidate();
    }

private:
    Ref<Element> m_UiElement;
};

}  // namespace OrrinCommon::inline Binding
