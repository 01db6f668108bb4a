/*
 * Checks the life of a single tween: when it reads its start, how it loops, and how it ends by
 * finishing, by being killed, or by losing its target or owner. The tests drive time with Frame
 * and record callbacks as letters in a trace, where '!' marks one that must not run. Much of the
 * care goes to callbacks that start, stop or complete tweens while tweens are being updated, and
 * to handles that outlive their tween. The rest covers rotations, punches and shakes.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

using TweenTest = Testing::TweenFixture;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Tweens::Scale(Box(), 0.1F, 1).SetDelay(0.5F).OnComplete(Note('c')).OnKill(Note('k'));
    Frame(0.25F);
    // Set during the delay, this is the start the tween must use: 0.75 of the way from 4.1 to 0.1
    // is 1.1.
    Box().SetLocalScale(Vec3(4.1F));
    Frame(0.75F);
    EXPECT_FLOAT_EQ(Box().LocalScale().x, 1.1F);
    EXPECT_TRUE(tween.IsActive());
    Frame(0.5F);
    // Compared exactly, since adding a rounded difference to the start could miss the end value
    // slightly.
    EXPECT_EQ(Box().LocalScale(), Vec3(0.1F));
    EXPECT_EQ(m_Trace, "ck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrRetraceTheirWay) {
    const struct {
        int count;
        LoopType type;
        float time;
        float value;
        bool isActive;
    } cases[] = {
        {2, LoopType::Restart, 1.25F, 1, true},
        {2, LoopType::Restart, 9, 16, false},
        {2, LoopType::Yoyo, 1.25F, 9, true},
        {2, LoopType::Yoyo, 9, 0, false},
        {3, LoopType::Yoyo, 9, 16, false},
        {0, LoopType::Yoyo, 1, 16, false},
        {kEndless, LoopType::Yoyo, 101.25F, 9, true},
    };
    for (const auto& [count, type, time, value, isActive] : cases) {
        m_Value = 0;
        const Tween tween = ValueTo(16, 1).SetEase(Ease::InQuad).SetLoops(count, type);
        Frame(time);
        EXPECT_EQ(m_Value, value) << count << " loops at " << time;
        EXPECT_EQ(tween.IsActive(), isActive) << count << " loops at " << time;
        // An unfinished tween would go on writing the value during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, KillStopsAndCompleteFinishes) {
    const Tween killed = ValueTo(8, 1).OnComplete(Note('!')).OnKill(Note('a'));
    Frame(0.25F);
    killed.Kill();
    killed.Complete();
    Frame(1);
    EXPECT_EQ(m_Value, 2);

    // This one takes the slot of the first.
    const Tween endless = ValueTo(8, 1).SetLoops(kEndless, LoopType::Yoyo).OnComplete(Note('b')).OnKill(Note('c'));
    // The old handle must reach neither the new tween in its slot nor its callbacks, and an empty
    // handle does nothing.
    killed.OnKill(Note('!')).Kill();
    Tween().Kill();
    Frame(1.5F);
    // The tween is on its way back from 8 to 2, so completing it ends at 2.
    endless.Complete();
    EXPECT_EQ(m_Value, 2);
    EXPECT_EQ(m_Trace, "abc");
}

TEST_F(TweenTest, KillAllFindsOnlyWhatIsFiledUnderTheKey) {
    const TweenKey position = TweenKey::New();
    Tweens::Scale(Box(), 2, 1).OnKill(Note('a'));
    Tweens::Move(Box(), Vec3(1), 1).SetTarget(position).OnKill(Note('c'));
    Tween successor;
    Tweens::Resize(Box(), Vec2(1), 1).OnKill(Do([&] {
        m_Trace += 'b';
        // Started while KillAll is at work and filed under the same key, this tween must survive
        // it.
        successor = Tweens::Scale(Box(), 2, 1);
    }));
    ValueTo(1, 1).OnKill(Note('!'));
    // A part belongs to its sequence, so KillAll does not find it under Box.
    Tweens::NewSequence().Append(Tweens::Scale(Box(), 2, 1).OnKill(Note('!')));

    // The empty key matches nothing, not even tweens without a target.
    Tweens::KillAll({});
    Tweens::KillAll(TweenKey::New());
    Tweens::KillAll(Box());
    EXPECT_EQ(m_Trace, "ab");
    Tweens::KillAll(position);
    EXPECT_EQ(m_Trace, "abc");
    EXPECT_TRUE(successor.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartStopAndCompleteAnything) {
    Tween self;
    Tween later;
    self = ValueTo(4, 1).OnComplete(Note('c')).OnKill(Note('d')).OnUpdate(Do([&] {
        // Completion waits for this callback to return: a is noted first, then the new update
        // callback runs, then completion and kill.
        self.OnUpdate(Note('b')).Complete();
        later.Kill();
        // So many new tweens can make a growing container move its elements while one of their
        // callbacks is running. None of them plays before the next frame, not even with zero
        // length.
        for (int i = 0; i < 100; ++i) Tweens::Scale(Box(), 2, 0);
        m_Trace += 'a';
    }));
    later = ValueTo(-1, 1).OnUpdate(Note('!'));

    Frame(0.25F);
    EXPECT_EQ(m_Trace, "abcd");
    EXPECT_EQ(m_Value, 4);
    EXPECT_EQ(Box().LocalScale().x, 1);
    Frame(0);
    EXPECT_EQ(Box().LocalScale().x, 2);
}

TEST_F(TweenTest, AnAnimationStartedOnCompletionComesAfterTheOldEndStep) {
    Tweens::Scale(Box(), 2, 1).OnKill(Note('a')).OnComplete(Do([this] {
        // The finishing tween is still filed under Box, so its kill callback runs here, before b,
        // and is not repeated afterwards.
        Tweens::KillAll(Box());
        m_Trace += 'b';
    }));
    Frame(1);
    EXPECT_EQ(m_Trace, "ab");
}

TEST_F(TweenTest, AFailureStopsOnlyItsOwnTween) {
    const Action fail = Do([] { throw std::runtime_error("spilt"); });
    Tweens::Scale(Box(), 2, 1).OnUpdate(fail).OnComplete(Note('!')).OnKill(Note('a'));
    Tweens::Scale(Box(), 2, 0).OnKill(fail);
    ValueTo(1, 1).OnComplete(Note('b'));
    Frame(0.5F);
    Frame(0.5F);
    EXPECT_EQ(m_Trace, "ab");
    // One failure from the update and one from the kill callback; a stopped tween does not fail
    // again in the second frame.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "spilt"), 2);
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetOrOwner) {
    auto owner = std::make_shared<int>();
    // Without a key the tween still depends on the Box it scales; the next one writes elsewhere
    // but is tied to Box by its target.
    Tweens::Scale(Box(), 2, 1).SetTarget({}).OnComplete(Note('!')).OnKill(Note('a'));
    ValueTo(1, 1).SetTarget(Box()).OnComplete(Note('!')).OnKill(Note('b'));
    Tweens::Between(0.0F, 1.0F, 1, {owner, [](float) {}}).OnComplete(Note('!')).OnKill(Note('c'));
    // Though endless, the sequence ends once its only part is gone.
    Tweens::NewSequence().Append(Tweens::Scale(Box(), 2, 1)).SetLoops(kEndless).OnKill(Note('d'));
    Destroy(Node("Box"));
    Frame(0.25F);
    owner.reset();
    Frame(1);
    EXPECT_EQ(m_Trace, "abcd");
}

TEST_F(TweenTest, AClosureMayHoldSomethingThatStopsTweensAsItGoes) {
    const auto holdKiller = [this](Tween holder, Tween victim) {
        // A shared_ptr runs its deleter even for a null pointer, so the victim is killed when the
        // last copy of the closure goes, in the midst of the holder's own removal.
        const std::shared_ptr<void> killer(nullptr, [victim](void*) { victim.Kill(); });
        holder.OnUpdate(Do([killer] {}));
    };
    const Tween older = ValueTo(1, 9).OnKill(Note('a'));
    holdKiller(ValueTo(1, 0), older);
    Frame(1);
    EXPECT_EQ(m_Trace, "a");

    holdKiller(ValueTo(1, 9), ValueTo(1, 9).OnKill(Note('!')));
    // Dropping the remaining tweens destroys the closure too, and the kill it triggers must not
    // run the victim's callback.
    Relaunch();
    EXPECT_EQ(m_Trace, "a");
}

TEST_F(TweenTest, RotatesTheShorterWayRound) {
    const struct {
        float from;
        float to;
        float halfWay;
    } cases[] = {{0, 540, 90}, {0, 270, -45}, {160, -170, 175}};
    for (const auto& [from, to, halfWay] : cases) {
        Box().SetLocalEulerAngles({0, 0, from});
        const Tween tween = Tweens::Rotate(Box(), {0, 0, to}, 1).SetEase(Ease::Linear);
        Frame(0.5F);
        EXPECT_NEAR(Box().LocalEulerAngles().z, halfWay, 0.01) << from << " to " << to;
        tween.Kill();
    }
}

TEST_F(TweenTest, APunchSwingsOutAndComesBack) {
    Tweens::PunchScale(Box(), {.strength = Vec3(0.5F), .vibrato = 0}, 1);
    Frame(0.5F);
    EXPECT_EQ(Box().LocalScale(), Vec3(1.5F));
    Frame(0.5F);

    Tweens::PunchScale(Box(), {.strength = Vec3(1), .vibrato = 3, .elasticity = 0.75F}, 1);
    Frame(0.5F);
    // Halfway, the scale has swung to the other side of its resting size of 1.
    EXPECT_FLOAT_EQ(Box().LocalScale().x, 0.5F);
    Frame(0.5F);
    EXPECT_EQ(Box().LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AShakeIsBoundedRepeatableAndLeavesTheGamesRandomSourceAlone) {
    const auto record = [this] {
        std::vector<float> angles;
        // Only z is shaken and x stays at 5, so their difference is the bare offset.
        Tweens::ShakeValue({.strength = {0, 0, 28}}, 1, {m_Nobody, [] { return Vec3(5); }},
                           {m_Nobody, [&](Vec3 value) { angles.push_back(value.z - value.x); }});
        Play(1.5);
        return angles;
    };
    Random::Seed(7);
    const std::vector<float> angles = record();
    // A fresh generator with the same seed still agrees, so the shake drew nothing from the shared
    // source.
    EXPECT_EQ(Random::Value(), RandomGenerator(7).Value());

    ASSERT_EQ(angles.size(), 60);
    EXPECT_THAT(std::ranges::max(angles), testing::AllOf(testing::Gt(7), testing::Le(28)));
    EXPECT_THAT(std::ranges::min(angles), testing::AllOf(testing::Lt(-7), testing::Ge(-28)));
    EXPECT_EQ(angles.back(), 0);
    // Successive shakes differ, yet a relaunch repeats them from the first.
    EXPECT_NE(record(), angles);
    Relaunch();
    EXPECT_EQ(record(), angles);
}

}  // namespace
}  // namespace Engine
