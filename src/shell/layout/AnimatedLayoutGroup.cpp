/*
 * Glides the children that `Refresh` gathered towards their packed places in each update. When the
 * canvas is switched on or off, the row rests for a few frames and then gathers its children
 * again.
 */
#include "shell/layout/AnimatedLayoutGroup.h"

#include <cmath>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "framework/steps/Conditional.h"

namespace UI {
namespace {

constexpr int kRestFrames = 4;
constexpr float kArrivalDistance = 0.001F;

void PinToBottomLeft(RectTransform& child) {
    child.SetAnchors(Vec2(0), Vec2(0));
    child.SetPivot(Vec2(0));
}

}  // namespace

void AnimatedLayoutGroup::Describe(TypeInfo<AnimatedLayoutGroup>& type) {
    type.Extends<LayoutGroup>();
    type.Field("m_Spacing", &AnimatedLayoutGroup::m_Spacing);
    type.Field("m_Sharpness", &AnimatedLayoutGroup::m_Sharpness);
}

void AnimatedLayoutGroup::OnCreate() {
    m_Canvas = Node().GetComponentInParent<Canvas>();
}

void AnimatedLayoutGroup::OnUpdate() {
    // A row without a canvas counts as one whose canvas is disabled.
    const bool isCanvasEnabled = m_Canvas && m_Canvas->Enabled();
    // Stores the new state while comparing the old one, so the rest begins once per change and not
    // in each frame.
    if (std::exchange(m_CanvasWasEnabled, isCanvasEnabled) != isCanvasEnabled) Rest();
    Glide();
}

void AnimatedLayoutGroup::Refresh() {
    m_Children.clear();
    for (int i = 0; i < Node().ChildCount(); ++i) {
        // Pinned so that positions count from the row's left edge, as `x` does in `Glide`.
        // Inactive children are gathered too and take up space.
        PinToBottomLeft(*m_Children.emplace_back(Node().Child(i).GetTransform()));
    }
}

void AnimatedLayoutGroup::Rest() {
    const auto resume = [this] {
        SetEnabled(true);
        Refresh();
    };
    Refresh();
    SetEnabled(false);
    // The wait is left to `Conditional`, since the row itself is disabled meanwhile. Children may
    // come or go during it, hence the second `Refresh` in `resume`.
    Conditional::WaitFrames(kRestFrames).Do({this, resume});
}

void AnimatedLayoutGroup::Glide() {
    float x = Padding().left;
    bool hasMoved = false;
    for (const Ref<RectTransform>& entry : m_Children) {
        // No rebuild tells an inactive row that a child has gone.
        if (!entry) continue;
        RectTransform& child = *entry;
        PinToBottomLeft(child);
        child.SetSize({child.Size().x, GetTransform().Size().y});

        const Vec2 position = child.AnchoredPosition();
        if (std::abs(position.x - x) >= kArrivalDistance) {
            // Covers a share of the remaining way, so the steps shrink as the child gets closer
            // and the threshold above ends them.
            child.SetAnchoredPosition({Lerp(position.x, x, Time::DeltaTime() * m_Sharpness), position.y});
            hasMoved = true;
        }
        x += m_Spacing + child.Size().x * child.LocalScale().x;
    }
    // Takes off the spacing after the last child. The width is that of the packed row, and it is
    // only updated in a step that moved something.
    if (hasMoved) ChangeSetting(m_PreferredWidth, x - m_Spacing);
}

}  // namespace UI
