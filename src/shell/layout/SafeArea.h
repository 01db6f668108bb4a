#pragma once

#include "engine/ui/Canvas.h"
#include "events/Namespaces.h"
#include "framework/utility/TimedAction.h"

namespace UI {

/// On a canvas, fits a rectangle to the part of the screen that is free of notches and rounded corners.
class SafeArea final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SafeArea>& type);

    /// Fits now, and has the `LayoutEngine` solve two frames later. By default this happens in every frame, which is
    /// what keeps constraints following rectangles that move.
    void ApplySafeArea();
    /// Fits if the safe area or the screen's size has changed, as it does when the device is turned.
    void CheckForChanges();

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;

    /// An image on it is a preview for authors, and is switched off.
    Ref<RectTransform> m_SafeAreaTransform;
    /// Otherwise it looks for changes once a second.
    bool m_AlwaysUpdate = true;
    Ref<Canvas> m_Canvas;

    TimedAction m_Timer;
    /// Each fitter keeps its own, or the first to notice a change would hide it from the others.
    Rect m_LastSafeArea;
    Vec2 m_LastResolution{0};
};

}  // namespace UI
