#pragma once

#include <vector>

#include "engine/layout/LayoutGroup.h"
#include "engine/ui/Canvas.h"
#include "events/Namespaces.h"

namespace UI {

/// A row whose children, active or not, keep gliding to their packed places. It rests for a few frames whenever its
/// canvas is switched on or off.
class AnimatedLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeInfo<AnimatedLayoutGroup>& type);

    void SetLayoutHorizontal() override { Refresh(); }
    void CalculateLayoutInputVertical() override { Refresh(); }
    void SetLayoutVertical() override { Refresh(); }

    /// As of the last frame in which a child moved.
    float PreferredWidth() const override { return m_PreferredWidth; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Takes the children as they are now.
    void Refresh();
    void Rest();
    void Glide();

    float m_Spacing = 4;
    /// The share of the remaining way that is covered, per second.
    float m_Sharpness = 10;

    std::vector<Ref<RectTransform>> m_Children;
    Ref<Canvas> m_Canvas;
    bool m_CanvasWasEnabled = false;
    float m_PreferredWidth = 1;
};

}  // namespace UI
