/*
 * Checks how a sequence lays tweens, gaps and callbacks on one time line and plays them. The tests
 * build a sequence, move time on with Frame, and compare the fixture's number, the scale of Box
 * and the trace of letters left by callbacks. Order matters as much as value here, so most traces
 * spell out the exact sequence of calls.
 */
#include <stdexcept>

#include "TweenFixture.h"

namespace Engine {
namespace {

using SequenceTest = Testing::TweenFixture;

TEST_F(SequenceTest, PlaysItsPartsAtTheirPlaces) {
    // The second value tween and the joined scale both begin at 2 s. The scale waits 0.5 s and
    // then makes two one-second loops, so the callback lands at 4.5 s, after the longer of the
    // two.
    Tweens::NewSequence()
        .Append(ValueTo(4, 1))
        .AppendInterval(1)
        .Append(ValueTo(8, 1))
        .Join(Tweens::Scale(Box(), 3, 1).SetEase(Ease::Linear).SetDelay(0.5F).SetLoops(2, LoopType::Yoyo))
        .AppendCallback(Note('a'));
    Frame(1.5F);
    EXPECT_EQ(m_Value, 4);
    // At 2.75 s the value is 4 + 0.75 * 4 = 7, and the scale is a quarter of the way from 1 to 3.
    Frame(1.25F);
    EXPECT_EQ(m_Value, 7);
    EXPECT_EQ(Box().LocalScale().x, 1.5F);
    Frame(1.5F);
    EXPECT_EQ(m_Trace, "");
    Frame(0.25F);
    EXPECT_EQ(m_Trace, "a");
    EXPECT_EQ(Box().LocalScale().x, 1);
}

TEST_F(SequenceTest, RunsTheSameCallbacksHoweverTimeIsCut) {
    // A loop lasts 0.4 s, so a frame of 50 s crosses three loops at once and must still run every
    // callback in order. Frames of 0 s move nothing, hence the call to Complete for that case.
    for (const float frameTime : {0.01F, 0.35F, 50.0F, 0.0F}) {
        m_Trace.clear();
        const Sequence sequence = Tweens::NewSequence()
                                      .AppendCallback(Note('a'))
                                      .Append(ValueTo(1, 0.3F).OnComplete(Note('b')).OnKill(Note('K')))
                                      .Append(ValueTo(2, 0).OnComplete(Note('c')))
                                      .AppendInterval(0.1F)
                                      .AppendCallback(Note('d'))
                                      .SetLoops(3)
                                      .OnComplete(Note('E'))
                                      .OnKill(Note('F'));
        if (frameTime == 0) sequence.Complete();
        for (int frame = 0; frame < 120; ++frame) Frame(frameTime);
        // The part's K comes once, in the last loop, because the earlier loops still need the
        // part.
        EXPECT_EQ(m_Trace, "abcdabcdabKcdEF") << frameTime;
    }
}

TEST_F(SequenceTest, EachLoopStartsFromTheValuesOfTheFirst) {
    m_Value = 2;
    Tweens::NewSequence().AppendInterval(1).Append(ValueTo(4, 1)).Append(ValueTo(8, 1)).SetLoops(kEndless);
    // Half a second into the second loop the value is back at 2; a second later it is halfway from
    // 2 to 4, not from 8.
    Frame(3.5F);
    EXPECT_EQ(m_Value, 2);
    Frame(1);
    EXPECT_EQ(m_Value, 3);
}

TEST_F(SequenceTest, TakesMoreWhileItPlays) {
    const Sequence sequence = Tweens::NewSequence().Append(ValueTo(1, 1));
    // Appending during completion keeps the sequence alive: d runs a frame later, without a second
    // c.
    sequence.OnComplete(Do([&] {
        m_Trace += 'c';
        sequence.AppendCallback(Note('d'));
    }));
    sequence.OnKill(Note('e'));
    Frame(0.5F);
    sequence.AppendCallback(Do([&] {
        for (int i = 0; i < 3; ++i) sequence.AppendCallback(Note('b'));
        m_Trace += 'a';
    }));
    Frame(0.25F);
    EXPECT_EQ(m_Trace, "");
    Frame(0.25F);
    EXPECT_EQ(m_Trace, "abbbc");
    Frame(0.25F);
    // The sequence has ended by now, so this has no effect.
    sequence.AppendCallback(Note('!'));
    Frame(0.25F);
    EXPECT_EQ(m_Trace, "abbbcde");
}

TEST_F(SequenceTest, StoppingItEndsItsPartsButAStoppedPartOnlyLeavesAGap) {
    const Tween dropped = ValueTo(1, 1).OnKill(Note('a'));
    const Sequence sequence = Tweens::NewSequence().Append(dropped).OnComplete(Note('!')).OnKill(Note('c'));
    sequence.AppendCallback(Do([&] { sequence.Kill(); })).Append(ValueTo(2, 0).OnKill(Note('b')));
    // The killed part reports at once but keeps its second on the time line, so the callback
    // behind it still waits until 1 s.
    dropped.Kill();
    Frame(0.5F);
    // Started after the part was dropped, this tween must not be stopped through the sequence's
    // handle to that part.
    const Tween bystander = Tweens::Scale(Box(), 2, 9);
    EXPECT_EQ(m_Trace, "a");
    Frame(0.5F);
    EXPECT_EQ(m_Trace, "abc");
    EXPECT_EQ(m_Value, 0);
    EXPECT_TRUE(bystander.IsActive());
}

TEST_F(SequenceTest, OneWithoutLengthEndsOrLoopsWithoutHanging) {
    Tweens::NewSequence().OnComplete(Note('a'));
    // A loop of zero length could repeat forever within one frame; the step has to return after at
    // least one pass.
    const Sequence endless = Tweens::NewSequence().AppendCallback(Do([this] { ++m_Value; })).SetLoops(kEndless);
    Step();
    EXPECT_EQ(m_Trace, "a");
    EXPECT_GT(m_Value, 0);
    endless.Complete();
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatCannotBePlaced) {
    const Tween begun = ValueTo(1, 1);
    Step();
    const Tween taken = ValueTo(1, 1);
    const Sequence sequence = Tweens::NewSequence().Append(taken);
    // One tween has already played, one belongs to a sequence, and one has no end after which
    // anything could follow.
    for (const Tween tween : {begun, taken, ValueTo(1, 1).SetLoops(kEndless)}) {
        EXPECT_THROW(sequence.Append(tween), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Engine
