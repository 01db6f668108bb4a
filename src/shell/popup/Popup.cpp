/*
 * Runs the modal window as a cycle of Closed, Opening, Open and Closing, with room for one waiting
 * request. Show stores the request and either serves it at once, starts a close, or leaves it for
 * OnOpened and OnClosed to pick up. ServeWaiting builds the content, starts the opening and puts
 * the node in place. The ends of the tweens drive the state on, so m_State, m_Waiting and
 * m_Sequence have to change together.
 */
#include "shell/popup/Popup.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/layout/LinearLayoutGroup.h"
#include "engine/scene/Instantiate.h"
#include "framework/helpers/RequireFields.h"
#include "framework/helpers/ValueCopies.h"
#include "framework/steps/Conditional.h"

namespace OrrinTemplateProjects::UI {
namespace {

constexpr float kOpenTime = 0.4F;
constexpr float kCloseTime = 0.3F;
constexpr float kExitButtonTime = 1;
constexpr float kDebugDelay = 1;
constexpr float kDimmerAlpha = 0.06F;
constexpr float kContentPadding = 20;

void EnsureLayoutGroup(SceneNode& node) {
    // A node that brings its own layout group keeps it. One that gets a column here is found to
    // have it at its next showing, so none is added twice.
    if (node.GetComponent<LayoutGroup>()) return;
    auto& column = node.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({kContentPadding, kContentPadding, kContentPadding, kContentPadding});
    column.SetChildAlignment(Alignment::Center);
}

void FillParent(RectTransform& transform) {
    transform.SetLocalScale(Vec3(1));
    transform.SetPivot(Vec2(0.5F));
    transform.SetAnchors(Vec2(0), Vec2(1));
    transform.SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace

void Popup::Describe(TypeInfo<Popup>& type) {
    type.Field("m_Canvas", &Popup::m_Canvas);
    type.Field("m_Panel", &Popup::m_Panel);
    type.Field("m_BackgroundImage", &Popup::m_BackgroundImage);
    type.Field("m_PopupBgImage", &Popup::m_PopupBgImage);
    type.Field("m_ContentContainer", &Popup::m_ContentContainer);
    type.Field("m_ContentContainerLayoutGroup", &Popup::m_ContentContainerLayoutGroup);
    type.Field("m_ExitButton", &Popup::m_ExitButton);
    type.Field("m_BackgroundEventTrigger", &Popup::m_BackgroundEventTrigger);
    type.Field("m_Shield", &Popup::m_Shield);
    type.Field("debugContent", &Popup::m_DebugContent);
}

void Popup::OnValidate() {
    RequireFields({{"m_Canvas", m_Canvas},
                   {"m_Panel", m_Panel},
                   {"m_BackgroundImage", m_BackgroundImage},
                   {"m_PopupBgImage", m_PopupBgImage},
                   {"m_ContentContainer", m_ContentContainer},
                   {"m_ContentContainerLayoutGroup", m_ContentContainerLayoutGroup},
                   {"m_ExitButton", m_ExitButton},
                   {"m_BackgroundEventTrigger", m_BackgroundEventTrigger},
                   {"m_Shield", m_Shield}});
}

void Popup::OnCreate() {
    if (!SetupInstance(false)) return;
    m_ExitButton->OnClick().AddListener(Bind<&Popup::OnExitButton>(this));
    m_BackgroundEventTrigger->OnClick().AddListener(Bind<&Popup::OnExitButton>(this));
    GEM::AddListener(Bind<&Popup::Exit>(this));

    // Matches the initial Closed state. The zero scale also matters to Show, which takes a panel
    // of that size for one that has not been seen.
    m_Canvas->SetEnabled(false);
    m_Panel->SetLocalScale(Vec3(0));
    m_BackgroundImage->SetColor(Helpers::AsTransparent(m_BackgroundImage->GetColor()));

    if (!m_DebugContent) return;
    // The copy is made only when the window calls the builder, not when the wait begins.
    const ContentBuilder copy{this, [this] { return &Instantiate(*m_DebugContent, m_ContentContainer->Node()); }};
    Conditional::Wait(kDebugDelay).Do({this, [copy] { Show(copy, true, true); }});
}

void Popup::Show(ContentBuilder buildContent, bool enableExit, bool bgEnabled) {
    Popup& self = *I();
    // Overwrites a request that is still waiting, which is how the latest one wins.
    self.m_Waiting = {std::move(buildContent), enableExit, bgEnabled};

    // A panel that has not begun to grow has shown nothing yet, so several requests in one frame make one opening.
    const bool isUnseen = self.m_State == State::Opening && self.m_Panel->LocalScale() == Vec3(0);
    if (self.m_State == State::Closed || isUnseen) {
        self.ServeWaiting();
    } else if (self.m_State == State::Open) {
        // The new request is served by OnClosed, after the 0.3 s of closing. One that arrives
        // during Closing needs no step here, and one that arrives while the panel grows is seen by
        // OnOpened.
        self.AnimateClose();
    }
}

void Popup::ToggleExit(bool enableExit) {
    Button& button = *I()->m_ExitButton;
    // It must not close a popup that has no exit in the second that it takes to shrink.
    button.SetEnabled(enableExit);
    // Ends the tween of an earlier call, which could still be pulling the button to the opposite
    // size. The tap beside the window is not touched here; ServeWaiting sets it for each request.
    Tweens::KillAll(button.GetTransform());
    Tweens::Scale(button.GetTransform(), enableExit ? 1.0F : 0.0F, kExitButtonTime)
        .SetEase(enableExit ? Ease::InBounce : Ease::OutBounce);
}

bool Popup::IsOpenWith(const SceneNode& content) {
    return I()->m_State == State::Open && I()->m_Content.Get() == &content;
}

void Popup::OnExitButton() {
    ::UI::PopupExitEvent::Get(0).SendGlobal();
}

void Popup::Exit(::UI::PopupExitEvent& evt) {
    if (m_State != State::Open) return;
    // The state is tested again after the wait, since the window may have moved on. An exit asked
    // for in showing 3 does nothing once showing 4 is up, and the second of two exits finds the
    // window already closing.
    const auto close = [this, showing = m_Showing] {
        if (m_State == State::Open && m_Showing == showing) AnimateClose();
    };
    Conditional::Wait(evt.waitTime).Do({this, close});
}

void Popup::ServeWaiting() {
    // Taken out before the builder runs, so the request is spent even if it yields no node.
    const std::optional<Request> request = std::exchange(m_Waiting, std::nullopt);
    if (!request) return;

    Ref<SceneNode> node;
    Guarded([&] { node = request->buildContent().value_or(nullptr); });
    // The state is left as it was, which tells OnClosed that nothing followed and the window can
    // be put away.
    if (!node) return;

    m_BackgroundEventTrigger->SetEnabled(request->enableExit);
    ToggleExit(request->enableExit);
    m_PopupBgImage->SetEnabled(request->bgEnabled);
    // Enables the canvas before SetContent wakes the node below it.
    AnimateOpen();
    SetContent(*node);
}

void Popup::SetContent(SceneNode& node) {
    const Ref<SceneNode> previous = std::exchange(m_Content, &node);
    // A popup that is shown twice in a row hands over the same node, which then stays in place and
    // active.
    if (previous && previous != m_Content) {
        previous->SetActive(false);
        previous->SetParent(nullptr, Keep::LocalPlacement);
    }

    // It wakes only once it is in place: a canvas inside it would otherwise take itself for a root.
    node.SetParent(m_ContentContainer->Node(), Keep::LocalPlacement);
    FillParent(node.GetTransform());
    EnsureLayoutGroup(node);
    node.SetActive(true);
    Layout::MarkDirty(m_ContentContainerLayoutGroup->Node());
}

void Popup::AnimateOpen() {
    ++m_Showing;
    SetState(State::Opening);
    m_Canvas->SetEnabled(true);
    m_BackgroundImage->SetEnabled(true);
    // When Show replaces a request that nobody has seen yet, the first opening is still running
    // and would move the same panel as the new one.
    m_Sequence.Kill();
    m_Sequence = Tweens::NewSequence()
                     .Append(Tweens::Fade(*m_BackgroundImage, kDimmerAlpha, kOpenTime).SetEase(Ease::InQuad))
                     .Join(Tweens::Scale(*m_Panel, 1, kOpenTime).SetEase(Ease::OutBack))
                     .OnComplete(Bind<&Popup::OnOpened>(this));
}

void Popup::AnimateClose() {
    SetState(State::Closing);
    // The dimmer is gone at once. Its fade still runs, so that the next opening starts from an
    // alpha of 0.
    m_BackgroundImage->SetEnabled(false);
    m_Sequence = Tweens::NewSequence()
                     .Append(Tweens::Fade(*m_BackgroundImage, 0, kCloseTime).SetEase(Ease::InQuad))
                     .Join(Tweens::Scale(*m_Panel, 0, kCloseTime).SetEase(Ease::InBack))
                     .OnComplete(Bind<&Popup::OnClosed>(this));
}

void Popup::OnOpened() {
    SetState(State::Open);
    // A request came in while the panel was growing. The window closes again straight away, and
    // OnClosed serves it.
    if (m_Waiting) AnimateClose();
}

void Popup::OnClosed() {
    SetState(State::Closed);
    ServeWaiting();
    // ServeWaiting has begun another opening, so the canvas and the content must stay on.
    if (m_State != State::Closed) return;

    m_Canvas->SetEnabled(false);
    ToggleExit(true);
    if (m_Content) m_Content->SetActive(false);
}

void Popup::SetState(State state) {
    m_State = state;
    // Every change of state goes through here, which keeps the shield up in all states but Open.
    m_Shield->SetEnabled(state != State::Open);
}

}  // namespace OrrinTemplateProjects::UI
