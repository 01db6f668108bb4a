#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "shell/tutorial/ITouchTarget.h"

namespace Tutorials {

/// The overlay with which every feature teaches: a pointing hand, a spotlight that keeps touches from all around it,
/// and a speech bubble. It knows no steps; what to show, and when, is up to its callers.
///
/// A hint with a spotlight stands back while a popup shows. Each would cover the only thing that ends the other.
///
/// Positions are pixels of the screen, and a spotlight's radius is a share of the screen's width.
class Tutorial final : public SingletonBehaviourOf<Tutorial>, public IRaycastFilter {
public:
    static void Describe(TypeInfo<Tutorial>& type);

    /// The bubble can only be seen together with the hand or the spotlight.
    static void SetBubbleText(std::string text);
    static void ShowBubble();
    static void HideBubble();

    static void ShowHand();
    static void HideHand();
    /// Its position is the fingertip's.
    static Transform& GetHandTransform();
    /// Shows the hand at rest. Tweens that the caller starts on it last until the hand is next placed or hidden.
    static Transform& SetHandPosition(const Vec3& position);
    /// These play `loops` times and then `HideAll`, or go on while `loops` is `kEndless`. The hand follows targets that
    /// move, and keeps to the last place of one that is destroyed.
    static void HandClick(Transform& target, int loops);
    static void HandClick(const Vec3& position, int loops);
    static void HandDrag(Transform& from, Transform& to, int loops);

    static void ShowFocus();
    static void HideFocus();
    /// Slides the spotlight onto a target that may still be moving, and leaves it where it arrives. Here and in the
    /// next two, the softness that is asked for is not used: every spotlight has the same edge.
    static void SetFocusTarget(Transform& target, float radius, float softness);
    /// x, y, radius and softness.
    static void SetFocusScreen(const Vec4& focus);
    /// The same, with x and y as fractions of the screen.
    static void SetFocus(const Vec4& focus);

    /// The board's scripted tutorial fills these two in. Until then there is nothing to switch.
    static const std::vector<Ref<GraphicRaycaster>>& AllGraphicRaycasters() { return I()->m_Raycasters; }
    static void SetAllGraphicRaycasters(std::vector<Ref<GraphicRaycaster>> all) { I()->m_Raycasters = std::move(all); }
    static const std::vector<Ref<ITouchTarget>>& BoardSlots() { return I()->m_BoardSlots; }
    static void SetBoardSlots(std::vector<Ref<ITouchTarget>> slots) { I()->m_BoardSlots = std::move(slots); }

    /// No slot of the board can be touched any more.
    static void DisableAllGraphicRaycasters();
    static void DisableAllGraphicRaycastersExcept(Transform& target);
    /// Gives touches back after a moment, unless they have been disabled again by then.
    static void EnableAllGraphicRaycasters();

    static void HideAll();

    void OnValidate() override;
    /// The overlay takes the touches outside the spotlight.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    class Mark;

    /// A circle on the screen, with its centre in fractions of the screen.
    struct Focus {
        /// Wide enough to take in the whole screen from anywhere on it.
        static constexpr float kWideOpen = 3;

        Vec2 centre{0.5F};
        float radius = kWideOpen;

        /// As the shader takes it.
        Vec4 Packed() const;
    };

    void OnCreate() override;
    void OnUpdate() override;

    bool StandsBack() const;
    /// In or out, as the hand, the spotlight and the popup window now call for.
    void FadeCanvas();
    void StopHand();
    /// Gives the empty sequence of a new gesture.
    Sequence BeginGesture(int loops);
    void Tap(Mark target, int loops);
    void SetSlotsTouchable(bool touchable);
    void RestoreTouches();

    Ref<Canvas> m_Canvas;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Image> m_HandImage;
    /// That of the image which darkens the screen.
    Ref<Material> m_FocusMaterial;
    Ref<RectTransform> m_BubbleTransform;
    Ref<Text> m_BubbleText;

    /// Where touches get through, which the drawn spotlight may still be on its way to.
    Focus m_CurrentFocus;
    bool m_FocusVisible = false;
    bool m_HandVisible = false;
    bool m_BubbleVisible = false;
    bool m_StoodBack = false;
    Sequence m_HandSequence;

    std::vector<Ref<GraphicRaycaster>> m_Raycasters;
    std::vector<Ref<ITouchTarget>> m_BoardSlots;
    bool m_GraphicRaycastersDisabled = false;
};

}  // namespace Tutorials
