/*
 * Checks how presses, moves and releases from several contacts become one pointer's events. The
 * tests drive the arbiter directly, then step a frame and compare the events the game receives, in
 * order. One contact at a time owns the pointer, and what the others do is dropped or, for a
 * second finger, may take the pointer over.
 */
#include "engine/input/Input.h"
#include "engine/input/PointerArbiter.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PointerArbiterTest : public Testing::EngineTest {
protected:
    static constexpr PointerArbiter::Contact kMouse{};
    static constexpr PointerArbiter::Contact kThumb{1};
    static constexpr PointerArbiter::Contact kIndexFinger{2};

    /// What the game hears in the next frame, each with its x.
    std::vector<std::string> Heard() {
        // The events are read after the step, so calls to the arbiter must come before Heard() to
        // be counted.
        Step();
        std::vector<std::string> heard;
        for (const InputEvent& event : Input::Events()) {
            if (const auto* e = std::get_if<PointerPressed>(&event)) heard.push_back(Name("press", e->position));
            if (const auto* e = std::get_if<PointerMoved>(&event)) heard.push_back(Name("move", e->position));
            if (const auto* e = std::get_if<PointerReleased>(&event)) heard.push_back(Name("release", e->position));
        }
        return heard;
    }

    static std::string Name(std::string_view kind, Vec2 position) { return fmt::format("{} {:g}", kind, position.x); }

    // Each call has its own x, so an event shows which call its position came from.
    void PlayTwoFingers() {
        m_Pointer.Press(kThumb, {1, 0});
        m_Pointer.Press(kIndexFinger, {20, 0});
        m_Pointer.Move(kThumb.finger, {2, 0});
        m_Pointer.Move(kIndexFinger.finger, {21, 0});
        m_Pointer.Release(kThumb, {3, 0});
        m_Pointer.Move(kIndexFinger.finger, {22, 0});
        m_Pointer.Release(kIndexFinger, {23, 0});
    }

    PointerArbiter m_Pointer;
};

TEST_F(PointerArbiterTest, ASecondFingerTakesOverOnlyWithMultiTouch) {
    PlayTwoFingers();
    // The second finger's press first ends the thumb's at its last known place, x = 1. The thumb's
    // move to 2 and release at 3 then go unheard.
    EXPECT_THAT(Heard(), ElementsAre("press 1", "release 1", "press 20", "move 21", "move 22", "release 23"));

    Input::SetMultiTouchEnabled(false);
    PlayTwoFingers();
    EXPECT_THAT(Heard(), ElementsAre("press 1", "move 2", "release 3"));
}

TEST_F(PointerArbiterTest, EveryPressEndsExactlyOnce) {
    m_Pointer.Press(kMouse, {1, 0});
    // While the primary button is held, another button is neither heard nor able to end the press.
    m_Pointer.Press({.button = PointerButton::Secondary}, {2, 0});
    m_Pointer.Release({.button = PointerButton::Secondary}, {2, 0});
    m_Pointer.Move(kMouse.finger, {3, 0});
    // LetGo() has no position of its own and releases at the last one, x = 3. The real release at
    // 4 then finds nothing left to end.
    m_Pointer.LetGo();
    m_Pointer.Release(kMouse, {4, 0});
    EXPECT_THAT(Heard(), ElementsAre("press 1", "move 3", "release 3"));

    m_Pointer.Press(kMouse, {5, 0});
    // A press whose release never came is ended at its own place, x = 5, before the new one
    // starts.
    m_Pointer.Press(kMouse, {6, 0});
    EXPECT_THAT(Heard(), ElementsAre("press 5", "release 5", "press 6"));
}

}  // namespace
}  // namespace Engine
