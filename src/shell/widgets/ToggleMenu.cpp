/*
 * Unfolds and folds the menu by flipping `m_IsVisible`, from which the goals of the entries, the
 * gear and the background are then read. Clicks and the timer that folds the menu both go through
 * `ToggleState`, so they cannot get out of step. Each part loses its old tweens before it gets new
 * ones.
 */
#include "shell/widgets/ToggleMenu.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"

namespace UI {
namespace {

constexpr float kSecondsUntilFold = 4;
constexpr float kUnfoldedGearAngle = 180;

}  // namespace

void ToggleMenuItem::Describe(TypeInfo<ToggleMenuItem>& type) {
    type.Field("transform", &ToggleMenuItem::transform);
    type.Field("targetPosition", &ToggleMenuItem::targetPosition);
}

void ToggleMenu::Describe(TypeInfo<ToggleMenu>& type) {
    type.Field("gear", &ToggleMenu::m_Gear);
    type.Field("bg", &ToggleMenu::m_Background);
    type.Field("items", &ToggleMenu::m_Items);
    type.Field("height0", &ToggleMenu::m_FoldedHeight);
    type.Field("height1", &ToggleMenu::m_UnfoldedHeight);
    type.Field("duration", &ToggleMenu::m_Duration);
    type.Operation("OnClick", &ToggleMenu::OnClick);
    type.Operation("ToggleState", &ToggleMenu::ToggleState);
}

void ToggleMenu::ToggleState() {
    m_IsVisible = !m_IsVisible;
    for (const ToggleMenuItem& item : m_Items) Animate(item);

    Tweens::KillAll(m_Gear);
    Tweens::Rotate(*m_Gear, {0, 0, m_IsVisible ? kUnfoldedGearAngle : 0}, m_Duration);

    const Vec2 size(m_Background->SizeDelta().x, m_IsVisible ? m_UnfoldedHeight : m_FoldedHeight);
    Tweens::KillAll(m_Background);
    Tweens::Resize(*m_Background, size, m_Duration);

    // A timer left over from an earlier unfolding would toggle the wrong way: unfolded at 0
    // seconds and folded by a tap at 3, the menu would open again at 4.
    m_CancelConditional.Cancel();
    if (m_IsVisible)
        m_CancelConditional = Conditional::Wait(kSecondsUntilFold).Do(Bind<&ToggleMenu::ToggleState>(this));
}

void ToggleMenu::OnValidate() {
    if (!m_Gear || !m_Background) throw std::invalid_argument("a menu needs its gear and its bg");
    // An empty list passes, and leaves a menu of gear and background.
    if (std::ranges::any_of(m_Items, [](const ToggleMenuItem& item) { return !item.transform; })) {
        throw std::invalid_argument("each of the items needs a transform");
    }
}

// Sets the folded look without tweens, to agree with `m_IsVisible`, which starts as false.
void ToggleMenu::OnStart() {
    // A tap can come before the start hook of its frame.
    if (m_IsVisible) return;
    for (const ToggleMenuItem& item : m_Items) {
        item.transform->SetLocalScale(Vec3(0));
        item.transform->SetAnchoredPosition(m_Gear->AnchoredPosition());
    }
    m_Background->SetSizeDelta({m_Background->SizeDelta().x, m_FoldedHeight});
}

// Expects `m_IsVisible` to hold the new state already. With the gear at (0, 0) and a target of (0,
// -120), unfolding puts the entry at (0, 0) with scale 0, and moves it to (0, -120) while it grows
// to 1.
void ToggleMenu::Animate(const ToggleMenuItem& item) const {
    RectTransform& entry = *item.transform;
    const Vec2 folded = m_Gear->AnchoredPosition();
    Tweens::KillAll(entry);
    entry.SetAnchoredPosition(m_IsVisible ? folded : item.targetPosition);
    entry.SetLocalScale(Vec3(m_IsVisible ? 0 : 1));
    Tweens::MoveAnchored(entry, m_IsVisible ? item.targetPosition : folded, m_Duration);
    Tweens::Scale(entry, Vec3(m_IsVisible ? 1 : 0), m_Duration);
}

}  // namespace UI
