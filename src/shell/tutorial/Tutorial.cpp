/*
 * Drives one shared overlay through static calls. The hand, the spotlight and the bubble each keep
 * a visible flag; showing or hiding one flips its flag, kills the tweens still running on it and
 * starts new ones. For the hand and the spotlight, `FadeCanvas` then works out whether the whole
 * canvas is to be seen, and `OnUpdate` asks again when a popup comes or goes. `m_CurrentFocus`
 * decides where touches pass, while the material holds what is drawn. A gesture that has played
 * all its loops ends in `HideAll`, which also gives the board its touches back.
 */
#include "shell/tutorial/Tutorial.h"

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "shell/popup/Popup.h"

namespace Tutorials {
namespace {

const PropertyId kHashFocus = Material::PropertyToId("_Focus");
const PropertyId kHashAspectRatio = Material::PropertyToId("_AspectRatio");

constexpr float kFadeTime = 0.5F;

constexpr float kBubbleTime = 0.5F;
constexpr float kBubbleDelay = 0.25F;
constexpr float kTypingTime = 0.9F;

constexpr float kPressedScale = 0.75F;
constexpr float kPressTime = 0.25F;
constexpr float kLiftTime = 0.5F;
constexpr float kDragTime = 0.8F;
constexpr float kGesturePause = 0.4F;

constexpr float kFocusTime = 0.6F;
constexpr float kEdgeSoftness = 0.003F;
/// The first spotlight of a run comes into focus from this.
constexpr float kFirstSoftness = 0.1F;

constexpr float kTouchDelay = 0.25F;

// Height over width, which turns a fraction of the height into a share of the width. On 1080x2400
// pixels it is 2.22, so 0.1 of the height counts as 0.222 widths.
float AspectRatio() {
    return Screen::Size().y / Screen::Size().x;
}

Vec2 ScreenFraction(Vec2 pixels) {
    return pixels / Screen::Size();
}

}  // namespace

/// A place to point at: a fixed one, or that of a target for as long as the target exists.
class Tutorial::Mark {
public:
    explicit Mark(const Vec3& position) : m_Position(position) {}
    explicit Mark(Transform& target) : m_Target(target), m_Position(target.Position()) {}

    // Stores the position anew while the target exists, so a destroyed one leaves its last located
    // place behind. Because of that write, the lambdas that hold a mark must be mutable.
    Vec3 Locate() {
        if (m_Target) m_Position = m_Target->Position();
        return m_Position;
    }

private:
    Ref<Transform> m_Target;
    Vec3 m_Position;
};

// The radius goes out squared: 0.2 is packed as 0.04.
Vec4 Tutorial::Focus::Packed() const {
    return {centre, radius * radius, kEdgeSoftness};
}

void Tutorial::Describe(TypeInfo<Tutorial>& type) {
    type.Field("m_Canvas", &Tutorial::m_Canvas);
    type.Field("m_CanvasGroup", &Tutorial::m_CanvasGroup);
    type.Field("m_HandImage", &Tutorial::m_HandImage);
    type.Field("m_FocusMaterial", &Tutorial::m_FocusMaterial);
    type.Field("m_BubbleTransform", &Tutorial::m_BubbleTransform);
    type.Field("m_BubbleText", &Tutorial::m_BubbleText);
}

void Tutorial::OnValidate() {
    RequireFields({{"m_Canvas", m_Canvas},
                   {"m_CanvasGroup", m_CanvasGroup},
                   {"m_HandImage", m_HandImage},
                   {"m_FocusMaterial", m_FocusMaterial},
                   {"m_BubbleTransform", m_BubbleTransform},
                   {"m_BubbleText", m_BubbleText}});
}

void Tutorial::OnCreate() {
    if (!SetupInstance(false)) return;
    // Matches the parts to the flags, which all start as false. The first call that shows
    // something relies on finding its part hidden.
    m_Canvas->SetEnabled(false);
    m_CanvasGroup->SetAlpha(0);
    m_HandImage->SetColor({1, 1, 1, 0});
    m_FocusMaterial->SetVector(kHashFocus, {Focus().centre, Focus::kWideOpen, kFirstSoftness});
    m_FocusMaterial->SetFloat(kHashAspectRatio, AspectRatio());
    m_BubbleTransform->SetLocalScale(Vec3(0));
}

void Tutorial::OnUpdate() {
    // `FadeCanvas` records the state it acted on, so a popup that opens or closes over a spotlight
    // sets off one fade, not one in each frame.
    if (m_StoodBack != StandsBack()) FadeCanvas();
}

// Can be called with nothing shown, since each hide returns early when its flag is already false.
// With both up, the fade that `HideFocus` starts still counts the hand as visible; the one from
// `HideHand` replaces it and fades the canvas out.
void Tutorial::HideAll() {
    HideBubble();
    HideFocus();
    HideHand();
    EnableAllGraphicRaycasters();
}

bool Tutorial::StandsBack() const {
    return m_FocusVisible && OrrinTemplateProjects::UI::Popup::IsShowing();
}

void Tutorial::FadeCanvas() {
    m_StoodBack = StandsBack();
    // A fade-out still under way must go first, or it would work against the new fade and could
    // switch the canvas off after it has come back.
    Tweens::KillAll(m_CanvasGroup);
    if ((m_HandVisible || m_FocusVisible) && !m_StoodBack) {
        Tweens::Fade(*m_CanvasGroup, 1, kFadeTime);
        m_Canvas->SetEnabled(true);
    } else {
        // Only the end of the fade disables the canvas; doing it at once would cut the fade short.
        const Action switchOff{this, [this] { m_Canvas->SetEnabled(false); }};
        Tweens::Fade(*m_CanvasGroup, 0, kFadeTime).SetEase(Ease::InQuad).OnComplete(switchOff);
    }
}

void Tutorial::SetBubbleText(std::string text) {
    ShowBubble();
    Text& label = *I()->m_BubbleText;
    Tweens::KillAll(label);
    // Typing waits for 0.25 seconds while the bubble grows, and the old text would show until
    // then. The new text is complete 1.15 seconds after the call.
    label.SetText("");
    Tweens::TypeText(label, std::move(text), kTypingTime).SetEase(Ease::Linear).SetDelay(kBubbleDelay);
}

void Tutorial::ShowBubble() {
    Tutorial& self = *I();
    if (std::exchange(self.m_BubbleVisible, true)) return;
    // This also drops a shrink that is still waiting out its delay, so a bubble hidden and shown
    // again within 0.25 seconds never closes.
    Tweens::KillAll(self.m_BubbleTransform);
    Tweens::Scale(*self.m_BubbleTransform, 1, kBubbleTime).SetEase(Ease::OutBack);
}

void Tutorial::HideBubble() {
    Tutorial& self = *I();
    if (!std::exchange(self.m_BubbleVisible, false)) return;
    Tweens::KillAll(self.m_BubbleTransform);
    Tweens::Scale(*self.m_BubbleTransform, 0, kBubbleTime).SetEase(Ease::InBack).SetDelay(kBubbleDelay);
}

void Tutorial::ShowHand() {
    Tutorial& self = *I();
    if (std::exchange(self.m_HandVisible, true)) return;
    self.StopHand();
    GetHandTransform().SetLocalScale(Vec3(1));
    Tweens::KillAll(self.m_HandImage);
    Tweens::Fade(*self.m_HandImage, 1, kFadeTime);
    self.FadeCanvas();
}

// Can run from the end of the hand's own gesture, by way of `HideAll`. If the spotlight is still
// on, the canvas stays and just the hand fades.
void Tutorial::HideHand() {
    Tutorial& self = *I();
    if (!std::exchange(self.m_HandVisible, false)) return;
    self.StopHand();
    Tweens::KillAll(self.m_HandImage);
    Tweens::Fade(*self.m_HandImage, 0, kFadeTime);
    self.FadeCanvas();
}

Transform& Tutorial::GetHandTransform() {
    return I()->m_HandImage->GetTransform();
}

Transform& Tutorial::SetHandPosition(const Vec3& position) {
    // `ShowHand` stops the hand too, but not when it is already visible. Without this call, a
    // running gesture would pull the hand back from its new position.
    I()->StopHand();
    GetHandTransform().SetPosition(position);
    ShowHand();
    return GetHandTransform();
}

void Tutorial::HandClick(Transform& target, int loops) {
    I()->Tap(Mark(target), loops);
}

void Tutorial::HandClick(const Vec3& position, int loops) {
    I()->Tap(Mark(position), loops);
}

void Tutorial::HandDrag(Transform& from, Transform& to, int loops) {
    Transform& hand = SetHandPosition(from.Position());
    // Both ends are located again at every step. Halfway from x = 100 to x = 300 the hand is at
    // 200; had the end moved on to 500 by then, it would be at 300.
    const auto slide = [&hand, start = Mark(from), end = Mark(to)](float progress) mutable {
        hand.SetPosition(Lerp(start.Locate(), end.Locate(), progress));
    };
    const Sequence gesture = I()->BeginGesture(loops);
    gesture.Append(Tweens::Between(0.0F, 1.0F, kDragTime, {&hand, slide}).SetEase(Ease::InOutQuad));
    gesture.AppendInterval(kGesturePause);
}

// One round takes 1.15 seconds: 0.25 to press, 0.5 to lift and 0.4 of pause. The hand is put back
// on its target throughout, the pause included.
void Tutorial::Tap(Mark target, int loops) {
    Transform& hand = SetHandPosition(target.Locate());
    BeginGesture(loops)
        .Append(Tweens::Scale(hand, kPressedScale, kPressTime).SetEase(Ease::InQuad))
        .Append(Tweens::Scale(hand, 1, kLiftTime))
        .AppendInterval(kGesturePause)
        .OnUpdate({&hand, [&hand, target]() mutable { hand.SetPosition(target.Locate()); }});
}

// Must follow `SetHandPosition`, which kills whatever `m_HandSequence` holds. The scale is reset
// because a tap may have been stopped half pressed, and a drag would keep the hand that small.
Sequence Tutorial::BeginGesture(int loops) {
    GetHandTransform().SetLocalScale(Vec3(1));
    m_HandSequence = Tweens::NewSequence().SetLoops(loops).SetTarget(this).OnComplete(Bind<&Tutorial::HideAll>());
    return m_HandSequence;
}

void Tutorial::StopHand() {
    m_HandSequence.Kill();
    Tweens::KillAll(m_HandImage->GetTransform());
}

void Tutorial::ShowFocus() {
    Tutorial& self = *I();
    if (!std::exchange(self.m_FocusVisible, true)) self.FadeCanvas();
}

void Tutorial::HideFocus() {
    Tutorial& self = *I();
    if (!std::exchange(self.m_FocusVisible, false)) return;
    // Touches pass everywhere from this moment, while the drawn spotlight still takes half a
    // second to open.
    self.m_CurrentFocus.radius = Focus::kWideOpen;
    Tweens::KillAll(self.m_FocusMaterial);
    const Vec4 open{Focus().centre, Focus::kWideOpen, kEdgeSoftness};
    Tweens::MaterialVector(*self.m_FocusMaterial, kHashFocus, open, kFadeTime).SetEase(Ease::InQuad);
    self.FadeCanvas();
}

void Tutorial::SetFocusTarget(Transform& target, float radius, float /*softness*/) {
    ShowFocus();
    Tutorial& self = *I();
    // The start is a copy, since each step overwrites `m_CurrentFocus`. Drawing and touch area
    // move together here: from radius 3 to 0.2, both are at 1.6 halfway.
    const auto slide = [&self, start = self.m_CurrentFocus, goal = Mark(target), radius](float progress) mutable {
        self.m_CurrentFocus = {Lerp(start.centre, ScreenFraction(goal.Locate()), progress),
                               Lerp(start.radius, radius, progress)};
        self.m_FocusMaterial->SetVector(kHashFocus, self.m_CurrentFocus.Packed());
    };
    Tweens::KillAll(self.m_FocusMaterial);
    // The material is named as the target so that `KillAll` on it, here and in `SetFocus` and
    // `HideFocus`, also finds this tween.
    Tweens::Between(0.0F, 1.0F, kFocusTime, {&self, slide}).SetEase(Ease::InOutQuad).SetTarget(self.m_FocusMaterial);
}

// Only x and y are converted, as the radius is a share of the width already. On 1080x2400 pixels,
// 540, 600 and 0.2 become 0.5, 0.25 and 0.2.
void Tutorial::SetFocusScreen(const Vec4& focus) {
    SetFocus({ScreenFraction(focus), focus.z, focus.w});
}

void Tutorial::SetFocus(const Vec4& focus) {
    ShowFocus();
    Tutorial& self = *I();
    // The touch area jumps to the goal at once, and the drawn spotlight follows within 0.6
    // seconds.
    self.m_CurrentFocus = {Vec2(focus), focus.z};
    Tweens::KillAll(self.m_FocusMaterial);
    Tweens::MaterialVector(*self.m_FocusMaterial, kHashFocus, self.m_CurrentFocus.Packed(), kFocusTime)
        .SetEase(Ease::InOutQuad);
}

// True means that the overlay keeps the touch. With a radius of 0.2 around the centre of 1080x2400
// pixels, a touch 240 pixels above it is 0.222 widths away and is kept, while one at 200 pixels is
// 0.185 away and gets through. With the spotlight wide open nothing is kept, so a hand alone
// blocks no touches.
bool Tutorial::IsRaycastLocationValid(Vec2 screenPoint) const {
    const Vec2 offset = (ScreenFraction(screenPoint) - m_CurrentFocus.centre) * Vec2(1, AspectRatio());
    return !StandsBack() && glm::length(offset) >= m_CurrentFocus.radius;
}

// Switches off the slots' graphics and leaves the listed raycasters as they are. The flag makes a
// pending `RestoreTouches` do nothing.
void Tutorial::DisableAllGraphicRaycasters() {
    I()->m_GraphicRaycastersDisabled = true;
    I()->SetSlotsTouchable(false);
}

void Tutorial::DisableAllGraphicRaycastersExcept(Transform& target) {
    // Comes first because the target may itself be one of the slots, and would be switched off
    // again.
    DisableAllGraphicRaycasters();
    if (const auto graphic = target.Node().GetComponent<Graphic>()) graphic->SetRaycastTarget(true);
    if (const auto raycaster = target.Node().GetComponentInParent<GraphicRaycaster>()) raycaster->SetEnabled(true);
}

void Tutorial::EnableAllGraphicRaycasters() {
    Tutorial& self = *I();
    self.m_GraphicRaycastersDisabled = false;
    Conditional::Wait(kTouchDelay).Do(Bind<&Tutorial::RestoreTouches>(&self));
}

void Tutorial::RestoreTouches() {
    if (m_GraphicRaycastersDisabled) return;
    // Destroyed raycasters leave the list for good, as the loop below uses its entries unchecked.
    // Slots that are gone stay listed and are skipped.
    std::erase(m_Raycasters, nullptr);
    for (const Ref<GraphicRaycaster> raycaster : m_Raycasters) raycaster->SetEnabled(true);
    SetSlotsTouchable(true);
}

void Tutorial::SetSlotsTouchable(bool touchable) {
    for (const Ref<ITouchTarget> slot : m_BoardSlots) {
        if (slot) slot->Raycaster()->SetRaycastTarget(touchable);
    }
}

}  // namespace Tutorials
