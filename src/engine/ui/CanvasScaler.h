#pragma once

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

/// Scales the root canvas on its node so that a layout made for one resolution fits the screen.
class CanvasScaler : public SceneBehaviour {
public:
    static void Describe(TypeInfo<CanvasScaler>& type);

    Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { m_ReferenceResolution = resolution; }
    /// 0 keeps the reference width, 1 the reference height.
    float Match() const { return m_Match; }
    void SetMatch(float match) { m_Match = match; }

    void OnValidate() override;
    int ExecutionOrder() const override { return Canvas::kExecutionOrder + 1; }

protected:
    void OnEnable() override { Handle(); }
    /// The scaling pass, run when it is enabled and then in every frame.
    virtual void Handle();

private:
    void OnUpdate() override { Handle(); }

    Vec2 m_ReferenceResolution{ScreenSetup::kWidth, ScreenSetup::kMinHeight};
    float m_Match = 0;
};

}  // namespace Engine
