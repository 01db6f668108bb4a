/*
 * Plays gestures against a button, a toggle and a slider, and checks what their listeners hear,
 * what is drawn and which values result. The fixture builds one scene for all three, and its
 * listeners write what they receive as text into a shared log. Heard() takes that log and empties
 * it, so a check covers what happened since the one before. The last test uses the game's
 * blueprints instead.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/GestureTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public Testing::GestureTest {
protected:
    ControlsTest() {
        // The button's own image takes no raycasts, so the pointer hits its Face child and the
        // click has to reach the Button from there.
        AddScene(R"(
- name: Ui
  components: [InputDispatcher: {}, Canvas: {}, GraphicRaycaster: {}, CanvasGroup: {}, ClickTrigger: {}]
  children:
    - name: Button
      rect: {anchor: bottom-left, size: [200, 100]}
      components: [Image: {raycastTarget: false}, Button: {face: ./Face}]
      children: [{name: Face, rect: {anchor: fill}, components: [Image: {}]}]
    - name: Toggle
      rect: {size: [100, 100]}
      components: [Image: {}, Toggle: {onNode: ./On, offNode: ./Off}]
      children: [{name: "On"}, {name: "Off"}]
    - name: Slider
      rect: {anchor: bottom-left, position: [100, 450], size: [400, 100]}
      components: [Image: {}, Slider: {min: 10, max: 50, value: 20, wholeNumbers: true, fill: ./Fill, handle: ./Knob}]
      children:
        - {name: Fill, rect: {anchor: fill}}
        - {name: Knob, rect: {size: [80, 80]}}
)");
        SceneNode& ui = Node("Ui");
        Get<Button>("Ui/Button").OnClick().AddListener({&ui, [this] { m_Heard.emplace_back("button"); }});
        Get<ClickTrigger>("Ui").OnClick().AddListener({&ui, [this] { m_Heard.emplace_back("trigger"); }});
        const auto note = [this](auto value) { m_Heard.push_back(fmt::to_string(value)); };
        Get<Toggle>("Ui/Toggle").OnValueChanged().AddListener({&ui, note});
        Get<Slider>("Ui/Slider").OnValueChanged().AddListener({&ui, note});
    }

    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }

    /// The button's lip comes first, then its face.
    static DrawnQuad Drawn(size_t index) {
        // Draws anew at each call, so a test sees the state of that moment.
        DrawList list;
        DrawCanvases(list);
        return list.Quads().at(index);
    }

    std::vector<std::string> m_Heard;
};

TEST_F(ControlsTest, ButtonClicksOnlyOnAPrimaryTapWhileUsable) {
    auto& button = Get<Button>("Ui/Button");
    Tap("Ui/Button");
    EXPECT_THAT(Heard(), ElementsAre("button"));

    // None of these may click: another button, a release elsewhere, a button made unusable while
    // held, and one in a group that is not interactable. The trigger on the root stays silent too.
    Tap("Ui/Button", PointerButton::Secondary);
    Drag("Ui/Button", "Ui/Toggle");
    Press("Ui/Button");
    button.SetInteractable(false);
    Release();
    button.SetInteractable(true);
    Get<CanvasGroup>("Ui").SetInteractable(false);
    Tap("Ui/Button");
    EXPECT_THAT(Heard(), ElementsAre());

    // A disabled button, unlike an unusable one, lets the tap through to the trigger above it. The
    // group is still not interactable, so the trigger clicks regardless of that.
    button.SetEnabled(false);
    Tap("Ui/Button");
    Get<ClickTrigger>("Ui").SetEnabled(false);
    Tap("Ui/Button");
    EXPECT_THAT(Heard(), ElementsAre("trigger"));
}

TEST_F(ControlsTest, ButtonLooksPressedUnderTheFingerWithoutChangingItsNodes) {
    // At the very top, from where a face that really moved would slip away under the finger.
    const Vec2 edge(100, 99);
    Press(edge);
    Step();
    // The lip stays put while the face is drawn 7 lower and darker. The Image keeps its own white,
    // since the effect exists in the drawing alone.
    EXPECT_EQ(Drawn(0).Bounds().y, 0);
    EXPECT_EQ(Drawn(1).Bounds().y, -7);
    EXPECT_NEAR(Drawn(1).paint.color.g, 0.92, 0.005);
    EXPECT_EQ(Get<Image>("Ui/Button/Face").GetColor(), Color::White());

    MoveTo({900, 900});
    EXPECT_EQ(Drawn(1).Bounds().y, 0);
    MoveTo(edge);
    EXPECT_EQ(Drawn(1).Bounds().y, -7);

    // A press cut short by deactivation must not leave the face looking pressed when the node
    // returns.
    Node("Ui/Button").SetActive(false);
    Release();
    Node("Ui/Button").SetActive(true);
    EXPECT_EQ(Drawn(1).paint.color, Color::White());

    Get<Button>("Ui/Button").SetInteractable(false);
    EXPECT_TRUE(Drawn(1).isMuted);
    // Quad 2 is the toggle's image, so the muting stays with the button.
    EXPECT_FALSE(Drawn(2).isMuted);
}

TEST_F(ControlsTest, ToggleFlipsItsNodesAndCanBeSetSilently) {
    auto& toggle = Get<Toggle>("Ui/Toggle");
    const auto shown = [] { return std::pair(Node("Ui/Toggle/On").ActiveSelf(), Node("Ui/Toggle/Off").ActiveSelf()); };
    EXPECT_EQ(shown(), std::pair(false, true));

    Tap("Ui/Toggle");
    // The toggle is already on, so this is no change and adds nothing to the log.
    toggle.SetIsOn(true);
    EXPECT_EQ(shown(), std::pair(true, false));
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_THAT(Heard(), ElementsAre("true"));
}

TEST_F(ControlsTest, SliderFollowsTheFingerWithinItsRange) {
    auto& slider = Get<Slider>("Ui/Slider");
    // The slider spans x 100 to 500 for the values 10 to 50, so one value is 10 wide and 20 lies
    // at 200.
    EXPECT_EQ(Spot("Ui/Slider/Knob").point.x, 200);
    EXPECT_EQ(Node("Ui/Slider/Fill").GetTransform().WorldBounds(), (Rect{100, 450, 100, 100}));

    // The knob reaches from 160 to 240, so this press grabs it 30 right of its centre without a
    // jump. At 241 the centre comes to 211, which gives 21. The later tap at 300 misses the knob
    // and goes straight to 30.
    Press({230, 500});
    MoveTo({241, 500});
    MoveTo({1000, 0});
    Release();
    Tap({300, 500});
    slider.SetInteractable(false);
    Drag({120, 500}, {480, 500});
    EXPECT_THAT(Heard(), ElementsAre("21", "50", "30"));

    auto& bar = Node("Ui/Slider/Fill").AddComponent<Image>();
    bar.SetFillMethod(FillMethod::Horizontal);
    // (40 - 10) / (50 - 10) = 0.75 of the bar.
    slider.SetValue(40);
    EXPECT_EQ(bar.FillAmount(), 0.75F);
    EXPECT_THROW(slider.SetRange(1, 0), std::invalid_argument);
}

TEST_F(ControlsTest, TheGamesBlueprintsWork) {
    UseGameContent();
    AddScene(R"(
- name: Ui
  components: [InputDispatcher: {}, Canvas: {}, GraphicRaycaster: {}]
  children:
    - {name: Panel, blueprint: ui/panel}
    - {name: Toggle, blueprint: ui/toggle, rect: {position: [0, 150]}}
    - {name: Slider, blueprint: ui/slider}
    - name: Button
      blueprint: ui/button
      rect: {position: [0, -150]}
      components: [Button: {onClick: [{target: ./Bar, call: Slider.SetValue, with: 0.25}]}]
      children: [{name: Bar, blueprint: ui/bar}]
)");
    // A tap lands in the middle, which puts the slider at half.
    for (const char* control : {"Ui/Toggle", "Ui/Slider", "Ui/Button"}) Tap(control);
    EXPECT_TRUE(Node("Ui/Toggle/On").ActiveSelf());
    EXPECT_EQ(Get<Image>("Ui/Slider/Track/Fill").FillAmount(), 0.5F);
    EXPECT_EQ(Get<Image>("Ui/Button/Bar/Fill").FillAmount(), 0.25F);
}

}  // namespace
}  // namespace Engine
