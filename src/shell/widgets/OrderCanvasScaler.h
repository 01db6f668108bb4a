#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "events/Namespaces.h"

namespace UI {

/// Gives the area of the order strip a height that grows with the screen's, and moves it onto a target. It does so
/// once, five frames after its start, when the layout has settled.
class OrderCanvasScaler final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<OrderCanvasScaler>& type);

private:
    void OnValidate() override;
    void OnStart() override;

    void Place();

    Ref<RectTransform> m_SelfTransform;
    Ref<RectTransform> m_PosTarget;
    /// A sibling of the area. It is moved onto the target, and the area takes its anchored position.
    Ref<RectTransform> m_PosHelper;
    /// On the shortest screen.
    float m_BaseHeight = 130;
    float m_ExpandMultiplier = 1.1F;
};

}  // namespace UI
