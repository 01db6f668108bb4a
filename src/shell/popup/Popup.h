#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickTrigger.h"
#include "engine/ui/Image.h"
#include "events/records/InterfaceEvents.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace OrrinTemplateProjects::UI {

/// The game's one modal window. It borrows a node from whoever has something to show, and closes on `PopupExitEvent`.
///
/// The latest request wins: what is shown makes way for it, and an earlier one that was still waiting is dropped.
/// Popups fill their one node anew for each request, so a queue would only show the same picture several times.
class Popup final : public SingletonBehaviourOf<Popup> {
public:
    enum class State { Closed = 1, Closing, Opening, Open };
    using ContentBuilder = Callback<Ref<SceneNode>()>;

    static void Describe(TypeInfo<Popup>& type);

    /// `buildContent` is called when the window is free, and never if the request is dropped. Its node stays in the
    /// window, inactive once that has closed, until another takes its place. With `enableExit` the player can leave by
    /// the exit button or a tap beside the window; with `bgEnabled` the window draws its card behind the content.
    static void Show(ContentBuilder buildContent, bool enableExit, bool bgEnabled);
    /// Gives or takes the exit button of the content that is shown.
    static void ToggleExit(bool enableExit);
    /// Whether the window stands fully open around this node. Only then does an exit close it.
    static bool IsOpenWith(const SceneNode& content);
    /// Whether there is a window, and it is anything but closed.
    static bool IsShowing() { return HasInstance() && I()->m_State != State::Closed; }

    State GetState() const { return m_State; }

    void OnValidate() override;

private:
    struct Request {
        ContentBuilder buildContent;
        bool enableExit = false;
        bool bgEnabled = false;
    };

    void OnCreate() override;
    void OnExitButton();
    void Exit(::UI::PopupExitEvent& evt);

    void ServeWaiting();
    void SetContent(SceneNode& node);
    void AnimateOpen();
    void AnimateClose();
    void OnOpened();
    void OnClosed();
    void SetState(State state);

    Ref<Canvas> m_Canvas;
    Ref<RectTransform> m_Panel;
    /// The dimmer.
    Ref<Image> m_BackgroundImage;
    Ref<Image> m_PopupBgImage;
    Ref<RectTransform> m_ContentContainer;
    Ref<LayoutGroup> m_ContentContainerLayoutGroup;
    Ref<Button> m_ExitButton;
    Ref<ClickTrigger> m_BackgroundEventTrigger;
    /// Covers the panel while it moves. An exit is ignored then, so a button that works only once would be spent with
    /// the window left open.
    Ref<Graphic> m_Shield;
    /// For trying a popup out: a copy of it is shown shortly after the start.
    Ref<SceneNode> m_DebugContent;

    Ref<SceneNode> m_Content;
    std::optional<Request> m_Waiting;
    State m_State = State::Closed;
    Sequence m_Sequence;
    /// Counts the openings, so that a close which had to wait can tell whether its popup is still the one shown.
    unsigned m_Showing = 0;
};

}  // namespace OrrinTemplateProjects::UI
