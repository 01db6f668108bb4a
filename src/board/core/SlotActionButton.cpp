/*
 * Carries one SlotAction at a time and changes it either at once or by shrinking and growing.
 * Either way ApplyContent puts the new action on the button, and until then m_CurrentAction is
 * still the old one. The animated steps hand over to each other in their tweens' completions, so
 * Enable and EnableAnimated first kill what is under way. A hint begins in ApplyContent and ends
 * when the button is pressed, disabled or given another action.
 */
#include "board/core/SlotActionButton.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "framework/helpers/RequireFields.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement::inline Core {
namespace {

using Tutorials::Tutorial;

constexpr float kScaleSeconds = 0.2F;
constexpr float kHintFocusRadius = 0.1F;
constexpr float kHintFocusSoftness = 0.02F;

}  // namespace

void SlotActionButton::Describe(TypeInfo<SlotActionButton>& type) {
    type.Field("Button", &SlotActionButton::m_Button);
    type.Field("Text", &SlotActionButton::m_Text);
    type.Field("Image", &SlotActionButton::m_Image);
}

void SlotActionButton::OnValidate() {
    RequireFields({{"Button", m_Button}, {"Text", m_Text}, {"Image", m_Image}});
}

void SlotActionButton::Enable(SlotAction action) {
    // A shrink left running would go on to scale the button away and then disable it.
    KillScaleTweens();
    GetTransform().SetLocalScale(Vec3(1));
    ApplyContent(std::move(action));
    m_Button->SetInteractable(true);
}

void SlotActionButton::Disable() {
    Node().SetActive(false);
    EndTutorial();
    m_Button->SetInteractable(false);
    m_IsEnabled = false;
    m_CurrentAction = {};
}

void SlotActionButton::DisableAnimated() {
    // m_IsEnabled stays true until the shrinking ends, so an EnableAnimated that comes meanwhile
    // still knows the old action and can bring it back in place.
    if (!m_IsEnabled) return;
    m_Button->SetInteractable(false);
    KillScaleTweens();
    Tweens::Scale(GetTransform(), 0, kScaleSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(Bind<&SlotActionButton::Disable>(this));
}

void SlotActionButton::EnableAnimated(SlotAction action) {
    KillScaleTweens();
    if (m_IsEnabled && action.Id == m_CurrentAction.Id) {
        ApplyContent(std::move(action));
        // A change that was under way when this came would otherwise leave it small and out of use.
        if (!m_Button->Interactable()) GrowIn();
        return;
    }
    m_Button->SetInteractable(false);
    if (!m_IsEnabled) {
        ApplyContent(std::move(action));
        GrowIn();
        return;
    }
    // The new action waits in the completion, so label and picture change at size 0. A full change
    // takes 0.2 seconds out and 0.2 in, 0.4 in which no press is taken.
    Tweens::Scale(GetTransform(), 0, kScaleSeconds)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this, action = std::move(action)] {
                         ApplyContent(action);
                         GrowIn();
                     }});
}

void SlotActionButton::GrowIn() {
    Tweens::Scale(GetTransform(), 1, kScaleSeconds).SetEase(Ease::OutBack).OnComplete({this, [this] {
                                                                                           m_Button->SetInteractable(
                                                                                               true);
                                                                                       }});
}

void SlotActionButton::ApplyContent(SlotAction action) {
    // A hint belongs to the action that it was shown for: left over a button that now does something else, it would
    // keep the board from the player with nothing to end it. The same action only refreshes its label.
    if (action.Id != m_CurrentAction.Id) EndTutorial();
    m_CurrentAction = std::move(action);
    m_IsEnabled = true;
    m_Text->SetText(m_CurrentAction.Name);
    if (m_CurrentAction.Icon) m_Image->SetSprite(m_CurrentAction.Icon);
    m_Image->Node().SetActive(static_cast<bool>(m_CurrentAction.Icon));

    // The same action is applied anew at each refresh; without this, listeners would pile up and
    // one press would run the action several times.
    m_Button->OnClick().RemoveAllListeners();
    m_Button->OnClick().AddListener({this, [this, action = m_CurrentAction.Action] { OnClick(action); }});
    Node().SetActive(true);

    if (!m_CurrentAction.NeedsTutorial()) return;
    m_IsShowingTutorial = true;
    Transform& self = GetTransform();
    Tutorial::DisableAllGraphicRaycastersExcept(self);
    if (m_CurrentAction.TutorialHand) Tutorial::HandClick(self, kEndless);
    if (!m_CurrentAction.TutorialText.empty()) Tutorial::SetBubbleText(m_CurrentAction.TutorialText);
    if (m_CurrentAction.TutorialFocus) Tutorial::SetFocusTarget(self, kHintFocusRadius, kHintFocusSoftness);
}

void SlotActionButton::OnClick(const Action& action) {
    // Ended before the action runs, so that a hint which the action itself brings up is not hidden
    // again.
    EndTutorial();
    action();
}

void SlotActionButton::EndTutorial() {
    // HideAll takes no target, so only a button whose own hint is up calls it; an idle button
    // being disabled would otherwise hide another's.
    if (!std::exchange(m_IsShowingTutorial, false)) return;
    Tutorial::HideAll();
}

void SlotActionButton::KillScaleTweens() {
    Tweens::KillAll(GetTransform());
}

}  // namespace BoardManagement::inline Core
