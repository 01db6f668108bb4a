#pragma once

#include "shell/ShellTest.h"
#include "shell/popup/Popup.h"
#include "shell/popup/PopupWindowScene.h"

namespace OrrinTemplateProjects::UI {

/// The popup window, and two plain contents "A" and "B" that wait outside it.
class PopupTest : public Testing::ShellTest<> {
protected:
    static constexpr Vec2 kBesideTheWindow{20, 20};

    PopupTest() {
        AddScene(R"(
- {name: Input, components: [InputDispatcher]}
- {name: A, active: false, children: [{name: Inner, rect: {size: 100}, components: [Canvas, Image, Button]}]}
- {name: B, active: false, components: [HorizontalLayoutGroup: {padding: 3}]})" +
                 PopupWindowNodes());
        m_A = Node("A");
        m_B = Node("B");
    }

    static void Show(Ref<SceneNode> content, bool enableExit = true, bool bgEnabled = true) {
        Popup::Show({content, [content] { return content; }}, enableExit, bgEnabled);
    }
    static void SendExit(float waitTime) { ::UI::PopupExitEvent::Get(waitTime).SendGlobal(); }

    static Popup::State State() { return Popup::Instance()->GetState(); }
    /// Whether the player sees this content, and no other, at full size.
    static bool Shows(Ref<SceneNode> content) {
        return Popup::IsOpenWith(*content) && Canvas::Shows(*content) &&
               content->GetTransform().LossyScale() == Vec3(1) && Node("Window/Panel/Content").ChildCount() == 1;
    }
    static bool IsClosed() { return State() == Popup::State::Closed && !Get<Canvas>("Window").Enabled(); }

    Ref<SceneNode> m_A;
    Ref<SceneNode> m_B;
};

}  // namespace OrrinTemplateProjects::UI
