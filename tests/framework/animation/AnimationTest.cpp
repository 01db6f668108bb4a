/*
 * Checks the animations frame by frame. A recorder collects the written values, and callbacks drop
 * negative marks into the same list, so one comparison covers both the values and their order.
 * Start writes the first value itself, and each Step then moves the running animations on. Further
 * tests cover loops, capped steps, failing callbacks and the end of an animation's target.
 */
#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/animation/Animation.h"

namespace OrrinCommon {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class AnimationTest : public FrameworkTest<> {
protected:
    /// Exact in binary, and below the cap on a step.
    static constexpr float kTick = 1.0F / 32;

    /// From 0 to 8 in four ticks.
    AnimationOf<float>& Build() {
        m_Animation = AnimationModule::Animate<float>(m_Values.Handler());
        return m_Animation->To(8).For(4 * kTick);
    }

    // Hands over everything heard since the last call, including what Start wrote before the first
    // step, and empties the list.
    std::vector<float> Written(int ticks) {
        Step(ticks, kTick);
        return std::exchange(m_Values.heard, {});
    }

    Action Mark(float mark) {
        return Unowned([this, mark] { m_Values.heard.push_back(mark); });
    }

    Recorder<float> m_Values;
    std::shared_ptr<AnimationOf<float>> m_Animation;
};

TEST_F(AnimationTest, WritesAtOnceAndCompletesAFrameAfterTheEnd) {
    // Each tick adds 2, so the second one reaches 50 percent and passes both 0.3 and 0.5. The
    // later registration fires first, and marks come before the value of their frame. The 1.5
    // counts as the end, hence -3 just before 8.
    Build().OnCompleted(Mark(-9)).OnPercentCompleted(0.3F, Mark(-1)).OnPercentCompleted(0.5F, Mark(-2));
    m_Animation->OnPercentCompleted(1.5F, Mark(-3)).Start();
    EXPECT_THAT(Written(4), ElementsAre(0, 2, -2, -1, 4, 6, -3, 8));
    EXPECT_THAT(Written(3), ElementsAre(-9));

    m_Animation->Reset();
    m_Animation->Start();
    // The percent marks do not come again after Reset, and Stop comes before the frame that would
    // have completed.
    EXPECT_THAT(Written(4), ElementsAre(0, 2, 4, 6, 8));
    m_Animation->Stop();
    EXPECT_THAT(Written(3), ElementsAre());
}

TEST_F(AnimationTest, LoopsAndWaysBackWaitTheDelayAgainAndNeverComplete) {
    Build().Delay(kTick).Loop(true).OnCompleted(Mark(-9)).Start();
    // The tick that reaches the end writes 0 in place of 8, and the next 0 is the delay running
    // again.
    EXPECT_THAT(Written(8), ElementsAre(0, 0, 2, 4, 6, 0, 0, 2, 4));
    m_Animation->Stop();

    Build().PingPong(true).Loop(true).OnCompleted(Mark(-9)).Start();
    EXPECT_THAT(Written(9), ElementsAre(0, 2, 4, 6, 8, 6, 4, 2, 0, 2));
}

TEST_F(AnimationTest, AStallCountsAsAThirtiethOfASecond) {
    Time::SetTimeScale(0);
    Build().To(30).For(1).UnscaledTime(true).Start();
    Step(1, 0.5);
    // 30 units in one second make 1 in a thirtieth; the whole half second would give 15.
    EXPECT_FLOAT_EQ(m_Values.heard.back(), 1);
}

TEST_F(AnimationTest, TheVeryFirstAnimationAdvancesInTheFrameThatStartsIt) {
    struct Starter : SceneBehaviour {
        void OnUpdate() override {
            start();
            // Keeps the next frame from starting another animation.
            SetEnabled(false);
        }
        Action start;
    };
    SceneNode::Create("A").AddComponent<Starter>().start = Unowned([this] { Build().Start(); });
    EXPECT_THAT(Written(1), ElementsAre(0, 2));
}

TEST_F(AnimationTest, CallbacksMayStopStartAndFailWithoutUpsettingTheWalk) {
    // Start and end are the same, so an animation writes its own number each frame and shows who
    // was updated, and when.
    const auto marking = [this](float mark) {
        return AnimationModule::Animate<float>(m_Values.Handler())->From(mark).To(mark).For(9).Start();
    };
    marking(1);
    const auto stopped = marking(2);
    marking(3)->OnPercentCompleted(0, [] { throw std::runtime_error("spilt"); }).OnCompleted(Mark(-9));
    marking(4)->For(0).OnCompleted(Unowned([&] {
        stopped->Stop();
        marking(5);
        throw std::runtime_error("dropped");
    }));
    // Throws away the four values written by Start.
    Written(0);

    // The newest goes first. Animation 3 throws before it writes and is dropped, so neither 3 nor
    // its -9 is ever heard.
    EXPECT_THAT(Written(1), ElementsAre(4, 2, 1));
    // Completing 4 stops 2 and starts 5, whose first value comes from Start; the walk under way
    // goes on to 1 without updating 5.
    EXPECT_THAT(Written(1), ElementsAre(5, 1));
    EXPECT_THAT(Written(1), ElementsAre(5, 1));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Exception encountered in update of animation: "), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "Exception encountered in 'onCompleted' callback of animation: "), 1);
}

TEST_F(AnimationTest, AnEndlessAnimationGoesWithItsTarget) {
    const Ref<SceneNode> target = SceneNode::Create("A");
    // Weak, so that the test itself does not keep the animation alive.
    const std::weak_ptr<Animation> animation =
        AnimationModule::Animate<Vec3>({target, [](const Vec3&) {}})->Loop(true).Start();
    Destroy(target);
    Step(2);
    EXPECT_TRUE(animation.expired());
}

TEST(InterpolatorTest, EasingsPassThroughTheirKnownPoints) {
    const std::pair<Interpolator, std::vector<float>> cases[] = {
        {Interpolator::Accelerate(1), {0, 0.0625F, 0.5625F, 1}},
        {Interpolator::Decelerate(0.75F), {0, 0.35048F, 0.875F, 1}},
        {Interpolator::SmoothCos(), {0, 0.14645F, 0.85355F, 1}},
        {Interpolator::Smooth(), {0, 0.15625F, 0.84375F, 1}},
        {Interpolator::Hesitate(), {0, 0.4375F, 0.5625F, 1}},
        {Interpolator::Bounce(), {0, 0.63012F, 0.90091F, 1.000054F}},
    };
    for (const auto& [easing, expected] : cases) {
        std::vector<float> values;
        for (const float t : {0.0F, 0.25F, 0.75F, 1.0F}) values.push_back(easing.Interpolate(t));
        // The tolerance is tighter than the overshoot of Bounce, which ends at 1.000054 and not at
        // exactly 1.
        EXPECT_THAT(values, Pointwise(FloatNear(2e-5F), expected));
    }
}

}  // namespace
}  // namespace OrrinCommon
