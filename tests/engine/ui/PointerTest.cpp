/*
 * Pins down which pointer and keyboard calls reach a node, and in what order. Probes on the nodes
 * write each call into one shared Script as "node.call" and then run the reaction that a test has
 * set for it, which may change the event, throw or destroy nodes. Tests play a gesture and compare
 * the whole log as one string, so an extra, lost or misplaced call fails them.
 */
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputDispatcher.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/PointerHandlers.h"
#include "support/GestureTest.h"

namespace Engine {
namespace {

/// The calls that all probes have had, as "node.call", and what they do in return.
struct Script {
    std::vector<std::string> heard;
    std::map<std::string, std::function<void(PointerEvent&)>> reactions;
};

// Takes part in all the handler interfaces used here, so that nothing a node is sent goes
// unnoticed.
struct Probe : SceneBehaviour,
               IPointerHoverHandler,
               IPointerPressHandler,
               IPointerClickHandler,
               IDragHandler,
               IKeyboardHandler {
    void OnPointerEnter(PointerEvent& event) override { Hear("enter", event); }
    void OnPointerExit(PointerEvent& event) override { Hear("exit", event); }
    void OnPointerDown(PointerEvent& event) override { Hear("down", event); }
    void OnPointerUp(PointerEvent& event) override { Hear("up", event); }
    void OnPointerClick(PointerEvent& event) override { Hear("click", event); }
    void OnPotentialDrag(PointerEvent& event) override { Hear("potential", event); }
    void OnBeginDrag(PointerEvent& event) override { Hear("begin", event); }
    void OnDrag(PointerEvent& event) override { Hear("drag", event); }
    void OnEndDrag(PointerEvent& event) override { Hear("end", event); }
    void OnTextTyped(std::string_view text) override { Note(text); }
    void OnKeyPressed(Key key) override { Note(EnumName(key)); }
    void OnFocusLost() override { Note("lost"); }

    void Note(std::string_view call) const {
        Runtime::Get<Script>().heard.push_back(fmt::format("{}.{}", Name(), call));
    }
    void Hear(std::string_view call, PointerEvent& event) const {
        // The call is noted before the reaction runs, so it stays in the log even if the reaction
        // throws or destroys this probe.
        Note(call);
        auto& [heard, reactions] = Runtime::Get<Script>();
        // Looking up a call without a reaction adds an empty function, which tests as false.
        if (const auto& reaction = reactions[heard.back()]) reaction(event);
    }
};

// A covers x 0 to 200 and B 200 to 400, both up to y 200.
constexpr Vec2 kOnA{100, 100};
constexpr Vec2 kOnB{300, 100};
constexpr Vec2 kOnNothing{900, 900};

class PointerTest : public Testing::GestureTest {
protected:
    PointerTest() : GestureTest([](TypeRegistry& types) { types.Add<Probe>(); }) {
        // A has no image of its own. The pointer hits its Icon, and the calls have to find their
        // way up to A's probe.
        AddScene(R"(
- {name: Input, components: [InputDispatcher: {}]}
- name: Ui
  components: [Canvas: {}, GraphicRaycaster: {}]
  children:
    - name: A
      rect: {anchor: bottom-left, size: [200, 200]}
      components: [Probe: {}]
      children: [{name: Icon, rect: {anchor: fill}, components: [Image: {}]}]
    - {name: B, rect: {anchor: bottom-left, position: [200, 0], size: [200, 200]}, components: [Image: {}, Probe: {}]}
)");
    }

    /// What was heard since the last time of asking.
    static std::string Heard() {
        return fmt::format("{}", fmt::join(std::exchange(Runtime::Get<Script>().heard, {}), " "));
    }
    // A reaction stays for the rest of the test, or until another is set for the same call.
    static void On(const std::string& call, std::function<void(PointerEvent&)> reaction) {
        Runtime::Get<Script>().reactions[call] = std::move(reaction);
    }

    // Leaves the button held, with A dragged and B under the pointer, and throws away the calls so
    // far.
    void DragFromAOntoB() {
        Press(kOnA);
        MoveTo(kOnB);
        Heard();
    }
};

TEST_F(PointerTest, ActsLikeAFingerAndTakesAShakyTapForAClick) {
    // Without a press there is no hovering, just as with a finger that does not touch the screen.
    MoveTo(kOnA);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(InputDispatcher::IsPointerOverElement());

    Press(kOnA);
    MoveTo(kOnA + Vec2(8, 8));
    Release();
    EXPECT_EQ(Heard(), "A.enter A.down A.potential A.up A.click A.exit");
    // The exit has been sent, yet the answer stays that of the last touch until a press lands
    // elsewhere.
    EXPECT_TRUE(InputDispatcher::IsPointerOverElement());

    Press(kOnNothing);
    EXPECT_FALSE(InputDispatcher::IsPointerOverElement());
}

TEST_F(PointerTest, DragEndsBetweenTheEnterAndTheExitOfItsTargetEvenWithinOneFrame) {
    // Both events wait for the same Step, so the release alone has to bring about the move, the
    // drag and the change of hover.
    Input::Post(PointerPressed{kOnA});
    Input::Post(PointerReleased{kOnB});
    Step();
    EXPECT_EQ(Heard(), "A.enter A.down A.potential A.begin A.exit B.enter A.drag A.up A.end B.exit");
}

TEST_F(PointerTest, ReceiverDecidesOnThresholdClickAndDrag) {
    On("A.potential", [](PointerEvent& event) { event.useDragThreshold = false; });
    On("A.begin", [](PointerEvent& event) { event.eligibleForClick = false; });
    std::vector<Vec2> deltas;
    On("A.drag", [&deltas](PointerEvent& event) { deltas.push_back(event.delta); });
    // Two moves of (1, 2) start a drag because the threshold is off. The release is still over A,
    // but the click was given up in "begin".
    Drag(kOnA, kOnA + Vec2(2, 4), 2);
    EXPECT_EQ(Heard(), "A.enter A.down A.potential A.begin A.drag A.drag A.up A.end A.exit");
    EXPECT_THAT(deltas, testing::ElementsAre(Vec2(1, 2), Vec2(1, 2)));

    // Without a drag target there is no "drag" and no "end", while "up" still goes to the pressed
    // node.
    On("B.begin", [](PointerEvent& event) { event.dragTarget = nullptr; });
    Drag(kOnB, kOnA);
    EXPECT_EQ(Heard(), "B.enter B.down B.potential B.begin B.exit A.enter B.up A.exit");
}

TEST_F(PointerTest, AncestorsAreEnteredTooAndTakeWhatADisabledHandlerLeaves) {
    // Ui holds both A and B, so going from one to the other neither leaves nor enters it again.
    Node("Ui").AddComponent<Probe>();
    Press(kOnA);
    MoveTo(kOnB);
    Release();
    EXPECT_EQ(Heard(), "A.enter Ui.enter A.down A.potential A.begin A.exit B.enter A.drag A.up A.end Ui.exit B.exit");

    // With A's probe disabled, the whole gesture goes to Ui, the next ancestor with a handler.
    Get<Probe>("Ui/A").SetEnabled(false);
    Tap(kOnA);
    EXPECT_EQ(Heard(), "Ui.enter Ui.down Ui.potential Ui.up Ui.click Ui.exit");
}

TEST_F(PointerTest, HoverFollowsWhatMovesUnderARestingPointer) {
    DragFromAOntoB();
    Step(3);
    EXPECT_EQ(Heard(), "");

    // The pointer rests at x 300. B now starts at 600 and A covers 200 to 400, so A slides in
    // beneath it.
    Node("Ui/B").GetTransform().SetAnchoredPosition({600, 0});
    Node("Ui/A").GetTransform().SetAnchoredPosition({200, 0});
    Step();
    EXPECT_EQ(Heard(), "B.exit A.enter");
}

TEST_F(PointerTest, OtherButtonsClickButNeitherDragNorDisturbADrag) {
    Press(kOnA, PointerButton::Secondary);
    // A primary press moved this far would be a drag; here it remains a click.
    MoveTo(kOnA + Vec2(50, 0));
    Release(PointerButton::Secondary);
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.click A.exit");

    DragFromAOntoB();
    Tap(kOnB, PointerButton::Secondary);
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AnInterruptedDragIsClosedAndDropsOnNothing) {
    DragFromAOntoB();
    // A second press closes the drag. B is left before "end", the reverse of a normal release, so
    // the drag ends with nothing under it.
    Press(kOnNothing);
    Release();
    EXPECT_EQ(Heard(), "B.exit A.up A.end");

    DragFromAOntoB();
    // Losing its source ends the drag at once and enters B afresh. "up" waits for the real release
    // and still goes to A.
    Node("Ui/A").SetActive(false);
    Step();
    Release();
    EXPECT_EQ(Heard(), "B.exit A.end B.enter A.up B.exit");

    Node("Ui/A").SetActive(true);
    DragFromAOntoB();
    // With the dispatcher gone inactive, the next Step closes the gesture, and later taps reach
    // nobody.
    Node("Input").SetActive(false);
    Step();
    EXPECT_EQ(Heard(), "B.exit A.up A.end");
    Tap(kOnA);
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AGestureOutlastsTheChangeOfDispatcher) {
    AddScene("[{name: Second, components: [InputDispatcher: {}]}]", "Next");
    DragFromAOntoB();
    EXPECT_EQ(InputDispatcher::Current()->Name(), "Input");

    // The second dispatcher takes over the held press and the hover, so the release ends the drag
    // as if nothing had happened and B is not entered again.
    Destroy(Node("Input"));
    Step();
    Release();
    EXPECT_EQ(InputDispatcher::Current()->Name(), "Second");
    EXPECT_EQ(Heard(), "A.up A.end B.exit");
}

TEST_F(PointerTest, HandlersMayThrowAndDestroy) {
    // The exception is logged and the gesture goes on. After A is destroyed it gets no further
    // call, not even "up" or "end", while B is still left properly.
    On("A.down", [](PointerEvent&) { throw std::runtime_error("spilt"); });
    On("A.drag", [](PointerEvent&) { Destroy(Node("Ui/A")); });
    Drag(kOnA, kOnB, 2);
    EXPECT_EQ(Heard(), "A.enter A.down A.potential A.begin A.exit B.enter A.drag B.exit");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "spilt"), 1);

    On("B.up", [](PointerEvent&) { Destroy(Node("Ui")); });
    Tap(kOnB);
    EXPECT_EQ(Heard(), "B.enter B.down B.potential B.up B.exit");
}

TEST_F(PointerTest, KeyboardGoesToTheFocusUntilAPressElsewhereOrItIsHidden) {
    On("A.down", [](PointerEvent&) { KeyboardFocus::Give(Get<Probe>("Ui/A")); });
    Tap(kOnA);
    // A press on the node that has the focus must not take it away in between.
    Tap(kOnA);
    EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("lost")));
    EXPECT_TRUE(KeyboardFocus::IsTextInputWanted());

    TypeText("tea");
    PressKey(Key::Enter);
    // The press itself takes the focus, so the text typed after it goes nowhere.
    Tap(kOnNothing);
    TypeText("unheard");
    EXPECT_EQ(Heard(), "A.tea A.Enter A.lost");

    KeyboardFocus::Give(Get<Probe>("Ui/B"));
    // Hiding the canvas takes the focus at the next Step, without a press.
    Get<Canvas>("Ui").SetEnabled(false);
    Step();
    EXPECT_EQ(Heard(), "B.lost");
    EXPECT_FALSE(KeyboardFocus::IsTextInputWanted());
}

}  // namespace
}  // namespace Engine
