#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Modules {

class ConditionalsModule;
struct ConditionalStep;
enum class ConditionalKind : uint8_t;

using Condition = Callback<bool()>;

/// A timed step: the game's one way to do something later, to wait for a condition, or to repeat something.
///
///     m_Closing = Conditional::Wait(0.5F).Do({this, [this] { Close(); }});
///
/// This is a handle to one use of a pooled step. Once that use is over the handle reads as done and its operations do
/// nothing. Steps are advanced at the beginning of the normal phase, never by the call that makes them. A step ends
/// when the owner of its condition, or of the action it would repeat, is gone.
class Conditional {
public:
    /// Acts once, when this much frame time has passed.
    static Conditional Wait(float seconds);
    /// Acts on the given tick; 0 and 1 both mean the first.
    static Conditional WaitFrames(int frames);
    /// Acts once, on the first tick on which the condition holds.
    static Conditional If(Condition condition);
    /// Acts on every tick, and ends on the first on which the condition fails.
    static Conditional While(Condition condition);
    /// Acts on every tick until this much game time has passed.
    static Conditional For(float seconds);
    /// Acts `repetitions` times, but at least once, each time a whole `timeStep` after the last.
    static Conditional Repeat(float timeStep, int repetitions, Action action);
    /// The same, with the first time in this very call.
    static Conditional RepeatNow(float timeStep, int repetitions, Action action);

    /// No step.
    Conditional() = default;

    Conditional Do(Action action) const;
    /// Runs when the step ends in any way but by an exception.
    Conditional OnComplete(Action action) const;
    /// Ends the step, without advancing it, on the first tick on which the condition holds.
    Conditional CancelIf(Condition condition) const;
    /// Has the step's failure logged as a plain message.
    Conditional SuppressExceptions(bool suppress) const;
    Conditional UnscaledTime(bool unscaled) const;
    /// Logs every change of `IsDone`.
    Conditional Debug(bool debug) const;
    /// A step that is not pooled is not used again.
    Conditional SetPooled(bool pooled) const;

    /// Each makes a step that starts when this one has finished, and gives that new step.
    Conditional ThenWait(float seconds) const;
    Conditional ThenWaitFrames(int frames) const;
    Conditional ThenIf(Condition condition) const;
    Conditional ThenWhile(Condition condition) const;
    /// The seconds count from this call, not from the start of the new step.
    Conditional ThenFor(float seconds) const;

    /// The action does not run again, but the step still completes on its next tick and starts the one chained to it.
    /// `UITranslateAnim` relies on that to forget a delayed show that was cancelled.
    Conditional Cancel() const;

    bool IsDone() const;
    void SetIsDone(bool done) const;
    /// Takes everything from the step that a factory or a builder gave it.
    void Reset() const;
    /// The step's number in the pool, or -1 once this use is over.
    int Id() const;

    friend bool operator==(const Conditional&, const Conditional&) = default;

private:
    friend class ConditionalsModule;

    Conditional(ConditionalsModule& module, const ConditionalStep& step);

    static Conditional GetWaitTime(float seconds);
    static Conditional GetWaitFrame(int frames);
    static Conditional GetIf(Condition condition);
    static Conditional GetWhile(Condition condition);
    static Conditional GetRepeat(float timeStep, int repetitions, Action action);
    static Conditional Take(ConditionalKind kind);

    /// Null once this use is over.
    ConditionalStep* Find() const;
    template <class Value>
    Conditional With(Value ConditionalStep::*member, Value value) const;
    Conditional Start() const;
    Conditional Then(Conditional next) const;

    Ref<ConditionalsModule> m_Module;
    int m_Id = -1;
    uint32_t m_Use = 0;
};

}  // namespace OrrinCommon::inline Modules
