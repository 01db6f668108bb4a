/*
 * Tests the container that carries an item's layers, and the animations that move, scale and turn
 * it. Setters change the container at once and mark it dirty; its layers catch up on the next
 * frame, so most checks read the icon after Step or Play. Animations also mark the container as
 * dynamic while they run, and the tests watch the marks through the counter and the icon's canvas.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "board/graphics/BoardGraphicsTest.h"
#include "board/graphics/ItemContainerExtensions.h"

namespace BoardManagement {
namespace {

constexpr float kNear = 0.01F;

/// A settled tea on slot 4, with a countdown ring above and to the right of its middle.
class ItemContainerTest : public BoardGraphicsTest {
protected:
    void SetUp() override {
        BoardGraphicsTest::SetUp();
        m_Tea = Place("Tea1", 4);
        // Adds a second layer away from the middle. An icon in the middle alone could not show
        // whether rotation and scale reach the offsets.
        CreateTimerEvent::Get(m_Tea, 1, true).SendGlobal(Channel::kBoard);
        Play(kSettled);
        m_Container = ContainerOf(m_Tea);
        m_Icon = IconOf(m_Tea);
        // The ring was added after the icon, so it is the last layer.
        m_Ring = m_Container->GraphicLayers().back();
        m_Slot = Slot(4)->GetScreenPosition();
    }

    static void ExpectNear(const Vec3& actual, const Vec3& expected) {
        EXPECT_LT(glm::distance(actual, expected), kNear) << actual.x << ", " << actual.y;
    }

    std::shared_ptr<ItemInstance> m_Tea;
    std::shared_ptr<ItemContainer> m_Container;
    Ref<GraphicLayer> m_Icon;
    Ref<GraphicLayer> m_Ring;
    Vec3 m_Slot{0};
};

TEST_F(ItemContainerTest, LayersFollowOnceAFrameAndKeepTheirOffsetsFromTheContainer) {
    // The ring's offset of 0.6 is in half slots.
    const Vec3 ringOffset(0.3F * kSlotPixels, 0.3F * kSlotPixels, 0);
    ExpectNear(WhereIs(m_Icon), m_Slot);
    ExpectNear(WhereIs(m_Ring), m_Slot + ringOffset);

    m_Container->SetRotation(FromEuler(Vec3(0, 0, 90)));
    m_Container->SetScale(Vec3(2, 2, 5));
    // Depth is held at 1, whatever is asked for.
    EXPECT_EQ(m_Container->Scale(), Vec3(2, 2, 1));
    EXPECT_TRUE(m_Container->IsDirty());
    // The container has changed but no frame has passed, so the ring must still be at its old
    // place.
    ExpectNear(WhereIs(m_Ring), m_Slot + ringOffset);

    Step();
    EXPECT_FALSE(m_Container->IsDirty());
    ExpectNear(WhereIs(m_Icon), m_Slot);
    // A quarter turn takes an offset (x, y) to (-y, x), and the scale of 2 doubles it.
    ExpectNear(WhereIs(m_Ring), m_Slot + Vec3(-2 * ringOffset.y, 2 * ringOffset.x, 0));
    ExpectNear(m_Icon->SelfTransform().LocalScale(), Vec3(2, 2, 1));

    // Writes values without marking the container dirty, so the icon stays on the slot instead of
    // jumping to the origin.
    m_Container->SetTransformationWithoutNotify(Vec3(0), Quat(), Vec3(1));
    Step();
    ExpectNear(WhereIs(m_Icon), m_Slot);
}

TEST_F(ItemContainerTest, ALayerThatJoinsTakesOnTheMarksOfTheContainer) {
    const int first = m_Container->MarkDynamic();
    const int second = m_Container->MarkDynamic();
    m_Container->RemoveGraphicLayer(*m_Ring);
    // Gives the ring one mark of its own. With the two of the container it joins at 3, and has to
    // come back to 1, not 0, once those are released.
    m_Ring->SetDynamicCounter(1);
    m_Container->AddGraphicLayer(*m_Ring);
    EXPECT_EQ(m_Ring->DynamicCounter(), 3);

    m_Container->AddGraphicLayer(*m_Ring);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Trying to add duplicate graphic layer to item container."), 1);
    EXPECT_EQ(m_Container->GraphicLayerCount(), 2);

    m_Container->UnmarkDynamic(first);
    m_Container->UnmarkDynamic(second);
    // The handle is already spent. The call is logged and lowers no counter.
    m_Container->UnmarkDynamic(second);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Trying to unmark dynamic item container with invalid handle."), 1);
    EXPECT_EQ(m_Ring->DynamicCounter(), 1);
    EXPECT_EQ(m_Icon->DynamicCounter(), 0);
    EXPECT_EQ(m_Container->DynamicCounter(), 0);
}

TEST_F(ItemContainerTest, AFlightDrawsTheItemOverAllUntilItArrives) {
    const Vec3 far = Slot(0)->GetScreenPosition();
    ItemContainerExtensions::AnimatePosition(*m_Container, far, 0.4F).SetEase(Ease::Linear);
    Play(0.2);
    // With linear easing, 0.2 of 0.4 is exactly the midpoint.
    ExpectNear(WhereIs(m_Icon), (m_Slot + far) / 2.0F);
    EXPECT_EQ(CanvasOf(m_Icon), "Dynamic_40");

    // The second flight stops the first, and starts where it stopped.
    const Vec3 back = Slot(8)->GetScreenPosition();
    ItemContainerExtensions::AnimatePosition(*m_Container, back, 0.4F).SetEase(Ease::Linear);
    // Checked without a frame in between: changing flights must not drop the item to its resting
    // canvas.
    EXPECT_EQ(CanvasOf(m_Icon), "Dynamic_40");
    Play(0.2);
    // Half of the second flight, counted from the midpoint where the first was stopped and not
    // from the slot.
    ExpectNear(WhereIs(m_Icon), ((m_Slot + far) / 2.0F + back) / 2.0F);
    Play(0.25);
    ExpectNear(WhereIs(m_Icon), back);
    EXPECT_EQ(CanvasOf(m_Icon), "Static_20");
    // The ring has its own order and stays dynamic at rest, so it returns to a different canvas
    // than the icon.
    EXPECT_EQ(CanvasOf(m_Ring), "Dynamic_30");
}

TEST_F(ItemContainerTest, AFlightThatNoOtherStopsGoesOnToItsEnd) {
    const Vec3 far = Slot(0)->GetScreenPosition();
    int arrivals = 0;
    ItemContainerExtensions::AnimatePositionNoKill(*m_Container, far, 0.4F).OnComplete({Owner::None(), [&] {
                                                                                            ++arrivals;
                                                                                        }});
    // Stops the ordinary flights only. This one still arrives, and its completion is called
    // exactly once.
    m_Container->KillPositionTweens();
    Play(0.5);
    EXPECT_EQ(arrivals, 1);
    ExpectNear(WhereIs(m_Icon), far);
}

TEST_F(ItemContainerTest, AFlightToANodeFollowsItUntilItIsGone) {
    Transform& target = SceneNode::Create("Target").GetTransform();
    target.SetPosition(Slot(0)->GetScreenPosition());
    ItemContainerExtensions::AnimatePosition(*m_Container, target, 0.4F).SetEase(Ease::Linear);
    Play(0.2);
    // Moved in mid-flight: the item must turn towards the new place, not finish at the one where
    // the node stood at the start.
    target.SetPosition(Vec3(500, 500, 0));
    Play(0.1);
    EXPECT_GT(WhereIs(m_Icon).y, m_Slot.y);
    // With the node gone, the flight ends at the last position that the node had.
    Destroy(target.Node());
    Play(0.2);
    ExpectNear(WhereIs(m_Icon), Vec3(500, 500, 0));
}

TEST_F(ItemContainerTest, BlendedScalesMultiplyAndEachLeavesWhatItsModeSays) {
    const struct {
        AnimationKillMode mode;
        // The second animation is killed halfway from 1 to 3, at a factor of 2, on top of a
        // finished factor of 2. None keeps 2 * 2 = 4, reverting drops the second factor and leaves
        // 2, and completing gives 2 * 3 = 6.
        float leaves;
    } cases[] = {
        {AnimationKillMode::None, 2 * 2},
        {AnimationKillMode::RevertOnKill, 2},
        {AnimationKillMode::CompleteOnKill, 2 * 3},
    };
    for (const auto& each : cases) {
        // Scales multiply, so what one case leaves would distort the next.
        m_Container->SetScale(Vec3(1));
        ItemContainerExtensions::AnimateScaleBlendable(*m_Container, Vec3(2), 0.2F, AnimationKillMode::CompleteOnKill);
        Play(0.3);
        const Tween half = ItemContainerExtensions::AnimateScaleBlendable(*m_Container, Vec3(3), 0.4F, each.mode)
                               .SetEase(Ease::Linear);
        Play(0.2);
        half.Kill();
        EXPECT_NEAR(m_Container->Scale().x, each.leaves, kNear) << static_cast<int>(each.mode);
        // Whatever the mode does to the scale, a killed animation must release its marks.
        EXPECT_EQ(m_Container->DynamicCounter(), 0);
    }
}

TEST_F(ItemContainerTest, ASquashWobblesAndSettlesOnItsScale) {
    ItemContainerExtensions::AnimateSquashBlendable(*m_Container, Vec2(1), 0.6F, 32, 0.6F, 0.001F, 0.1F,
                                                    AnimationKillMode::RevertOnKill);
    // Width and height differ only while the item is squashed, so their largest gap measures the
    // wobble.
    float widest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        const Vec3 scale = m_Icon->SelfTransform().LocalScale();
        widest = std::max(widest, std::abs(scale.x - scale.y));
    }
    EXPECT_GT(widest, 0.3F) << "squashing one way while stretching the other";
    Play(0.5);
    ExpectNear(m_Icon->SelfTransform().LocalScale(), Vec3(1));
}

TEST_F(ItemContainerTest, AShakeTurnsTheItemToAndFroAndBack) {
    ItemContainerExtensions::AnimateShakeRotation(*m_Container, 0.5F, Vec3(0, 0, 20), 10, 0, true);
    Play(0.05);
    EXPECT_GT(std::abs(ToEuler(m_Icon->SelfTransform().Rotation()).z), 1);
    // Turning makes the item dynamic but keeps its order of 20, unlike a flight, which lifts it to
    // 40.
    EXPECT_EQ(CanvasOf(m_Icon), "Dynamic_20");
    Play(0.5);
    EXPECT_NEAR(ToEuler(m_Icon->SelfTransform().Rotation()).z, 0, kNear);
    EXPECT_EQ(CanvasOf(m_Icon), "Static_20");
}

}  // namespace
}  // namespace BoardManagement
