/*
 * Starts conditional steps, plays twelve frames of a quarter second, and compares a string of
 * notes with the expected one. A note is a letter and the number of frames since m_Start, so "a3"
 * means that action a ran in the third frame, 0.75 seconds in. Notes() plays, empties the string
 * and moves m_Start on, so a test may start further steps and again count from zero. Steps must
 * therefore be started before Notes() is called.
 */
#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/steps/ConditionalsModule.h"

namespace OrrinCommon {
namespace {

class ConditionalTest : public FrameworkTest<> {
protected:
    static constexpr double kQuarter = 0.25;

    /// An action that notes its name and the frame in which it runs.
    Action Note(char name) {
        // The frame is read when the action runs, not when it is made, so one action can note
        // several frames.
        return Unowned([this, name] { m_Notes += fmt::format("{}{} ", name, Time::FrameCount() - m_Start); });
    }

    Condition FromFrame(int frame) {
        return Unowned([this, frame] { return Time::FrameCount() - m_Start >= frame; });
    }

    /// Plays three seconds in quarters, and gives what has been noted.
    std::string Notes() {
        Step(12, kQuarter);
        m_Start = Time::FrameCount();
        return std::exchange(m_Notes, {});
    }

    std::string m_Notes;
    int64_t m_Start = 0;
};

TEST_F(ConditionalTest, EachKindActsOnItsOwnTicks) {
    // True in frames 1 and 2, false from frame 3 on.
    const Condition early = Unowned([this] { return Time::FrameCount() - m_Start < 3; });
    // The cases are functions so that a step starts only when its turn comes and m_Start is
    // current. A repeat counts anew from the frame in which it fired: 0.6 seconds is reached in
    // frame 3, then in 6 and 9, not in 5 and 8. While, For and CancelIf test for their end before
    // acting, so the last frame has a z but no a. ThenFor(1) ends in frame 4, one second after the
    // chain was made, not one second after its wait ended in frame 2.
    const std::pair<std::function<Conditional()>, std::string> cases[] = {
        {[&] { return Conditional::Wait(0).Do(Note('a')); }, "a1 z1 "},
        {[&] { return Conditional::Wait(0.75F).Do(Note('a')); }, "a3 z3 "},
        {[&] { return Conditional::WaitFrames(0).Do(Note('a')); }, "a1 z1 "},
        {[&] { return Conditional::WaitFrames(1).Do(Note('a')); }, "a1 z1 "},
        {[&] { return Conditional::WaitFrames(2).Do(Note('a')); }, "a2 z2 "},
        {[&] { return Conditional::If(FromFrame(4)).Do(Note('a')); }, "a4 z4 "},
        {[&] { return Conditional::While(early).Do(Note('a')); }, "a1 a2 z3 "},
        {[&] { return Conditional::While(FromFrame(2)).Do(Note('a')); }, "z1 "},
        {[&] { return Conditional::For(0.75F).Do(Note('a')); }, "a1 a2 z3 "},
        {[&] { return Conditional::Repeat(0.6F, 3, Note('a')); }, "a3 a6 a9 z9 "},
        {[&] { return Conditional::Repeat(0.5F, 0, Note('a')); }, "a2 z2 "},
        {[&] { return Conditional::RepeatNow(0.5F, 2, Note('a')); }, "a0 a2 z2 "},
        {[&] { return Conditional::RepeatNow(0.5F, 1, Note('a')); }, "a0 z1 "},
        {[&] { return Conditional::Repeat(0.25F, 9, Note('a')).CancelIf(FromFrame(3)); }, "a1 a2 z3 "},
        {[&] { return Conditional::Wait(0.5F).Do(Note('a')).ThenWaitFrames(1).Do(Note('b')); }, "a2 b3 z3 "},
        {[&] { return Conditional::Wait(0.5F).ThenFor(1).Do(Note('b')); }, "b3 z4 "},
    };
    for (const auto& [start, expected] : cases) {
        // RepeatNow has already acted by now, but completion waits for a tick, so a callback
        // attached here is still heard.
        start().OnComplete(Note('z'));
        EXPECT_EQ(Notes(), expected);
    }
    // A step that was not given back to the pool would leave the count short.
    EXPECT_EQ(ConditionalsModule::Instance()->PoolCount(), ConditionalsModule::kPoolCapacity);
}

TEST_F(ConditionalTest, TheNewestGoesFirstAndANewStepWaitsForTheNextTick) {
    Conditional::WaitFrames(1).Do(Note('a'));
    // This one runs between b and a. The step it starts in frame 1 is not ticked in that frame, so
    // c comes in frame 2.
    Conditional::WaitFrames(1).Do(Unowned([this] { Conditional::WaitFrames(1).Do(Note('c')); }));
    Conditional::WaitFrames(1).Do(Note('b'));
    EXPECT_EQ(Notes(), "b1 a1 c2 ");
}

TEST_F(ConditionalTest, OnlyAnUnscaledWaitEndsWhileGameTimeStands) {
    Time::SetTimeScale(0);
    Conditional::Wait(0.5F).Do(Note('a'));
    // Half a second of unscaled time is two quarters, hence frame 2; the scaled wait gains nothing
    // and stays silent.
    Conditional::Wait(0.5F).UnscaledTime(true).Do(Note('b'));
    EXPECT_EQ(Notes(), "b2 ");
}

TEST_F(ConditionalTest, ACancelledStepStillCompletesAndItsHandleThenGoesStale) {
    // Nine seconds is longer than the play, so z in frame 1 can only come from the cancelling. The
    // step chained to it still follows, in frame 2.
    const Conditional step = Conditional::Wait(9).Do(Note('a')).OnComplete(Note('z'));
    step.ThenWaitFrames(1).Do(Note('b'));
    const int id = step.Id();
    step.Cancel();
    EXPECT_EQ(Notes(), "z1 b2 ");

    // Ids are reused, so steps are taken until one has the old id. The stale handle must still not
    // reach it: otherwise Cancel() would end the new step, or x would replace c.
    Conditional reused;
    while (reused.Id() != id) reused = Conditional::WaitFrames(1);
    reused.Do(Note('c'));
    step.Cancel().Do(Note('x')).ThenWait(0).Do(Note('y'));
    EXPECT_TRUE(step.IsDone());
    EXPECT_EQ(Notes(), "c1 ");
}

TEST_F(ConditionalTest, AFailingStepIsDroppedAlone) {
    const Action spill = [] { throw std::runtime_error("spilt"); };
    Conditional::WaitFrames(1).Do(Note('a'));
    // A throwing action loses its completion and its chained step as well, so neither x nor y is
    // noted.
    Conditional::WaitFrames(1).Do(spill).OnComplete(Note('x')).ThenWait(0).Do(Note('y'));
    Conditional::WaitFrames(1).Do(spill).SuppressExceptions(true);
    Conditional::If(nullptr).OnComplete(Note('x'));

    EXPECT_EQ(Notes(), "a1 ");
    // One is from the unsuppressed throw and one from the null condition. Suppression lowers the
    // report to a message, but does not silence it.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Exception in conditional."), 2);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Exception in conditional.\nruntime_error: spilt"), 1);
    EXPECT_EQ(ConditionalsModule::Instance()->PoolCount(), ConditionalsModule::kPoolCapacity);
}

TEST_F(ConditionalTest, StepsOfADestroyedOwnerAreSkippedAndEnd) {
    const Ref<SceneNode> owner = SceneNode::Create("Owner");
    Conditional::Wait(1).Do({owner, [] { ADD_FAILURE(); }});
    // This condition would never come true, so the step could only end because its owner is gone.
    const Conditional poll = Conditional::If({owner, [] { return false; }});
    Destroy(owner);
    Notes();
    EXPECT_TRUE(poll.IsDone());
}

// The action replaces itself while it is running, then reads its captured text, so the running
// closure must outlive the replacement. One step is in use and a full pool's worth is added, which
// needs one more than the 128 there are, hence 129.
TEST_F(ConditionalTest, AnActionMayGrowThePoolAndReplaceItself) {
    const auto text = std::make_shared<std::string>("still here");
    Conditional step;
    step = Conditional::Repeat(0, 2, Unowned([&, text] {
                                   step.Do(Note('b'));
                                   for (int i = 0; i < ConditionalsModule::kPoolCapacity; ++i) Conditional::Wait(0);
                                   m_Notes += *text;
                               }));
    EXPECT_EQ(Notes(), "still hereb2 ");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Conditional pool is empty! Creating new conditional. New size: 129"), 1);
}

TEST_F(ConditionalTest, AnActionMayTakeItselfAway) {
    Conditional step = Conditional::For(1).OnComplete(Note('z'));
    step.Do(Unowned([&] {
        Note('a')();
        // Only the action goes: the step itself runs on to its full second and completes in frame
        // 4.
        step.Do(nullptr);
    }));
    EXPECT_EQ(Notes(), "a1 z4 ");
}

TEST_F(ConditionalTest, DisablingTheModuleAbandonsEveryStepEvenDuringATick) {
    const Ref<ConditionalsModule> module = ConditionalsModule::Instance();
    Conditional::Wait(0).Do(Note('x')).OnComplete(Note('x')).ThenWait(0).Do(Note('x'));
    // Being the newest, this step is ticked first and disables the module while the older one is
    // still due in the same tick. Neither that step nor the completion of this one may be heard,
    // and only the wait started after the enabling survives.
    Conditional::Wait(0).OnComplete(Note('x')).Do(Unowned([&] {
        module->SetEnabled(false);
        module->SetEnabled(true);
        Conditional::Wait(0).Do(Note('a'));
    }));
    EXPECT_EQ(Notes(), "a2 ");
}

}  // namespace
}  // namespace OrrinCommon
