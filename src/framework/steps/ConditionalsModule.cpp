/*
 * Keeps a pool of steps and advances the started ones on each update. `Dequeue` takes from the
 * front of the idle list, and `Enqueue` ends a use and puts the step at the back. `OnUpdate`
 * passes each listed handle to `Advance` and, once it is done, to `FinishConditional`. Callbacks
 * can start, change or end steps, this one included, so the code holds handles and looks the step
 * up again after running one.
 */
#include "framework/steps/ConditionalsModule.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"

namespace OrrinCommon::inline Modules {
namespace {

/// Counts down the step's seconds and says whether they are used up.
bool SpendTime(ConditionalStep& step) {
    step.secondsLeft -= step.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Time beyond zero is not carried over: 0.5 seconds at 0.2 a frame are used up on the third
    // tick, at -0.1.
    return step.secondsLeft <= 0;
}

/// Counts down the step's frames or runs and says whether they are used up.
bool SpendCount(ConditionalStep& step) {
    // Testing before counting makes 0 and 1 both end on the first call; 3 goes to 2, then 1, and
    // ends on the third.
    if (step.countLeft <= 1) return true;
    --step.countLeft;
    return false;
}

void RequireWhole(const ConditionalStep& step) {
    // `Run` gives no result for an unset callback, so without this check an `If` lacking its
    // condition would wait forever.
    const bool needsCondition = step.kind == ConditionalKind::If || step.kind == ConditionalKind::While;
    if (needsCondition && !step.condition.IsSet()) throw std::logic_error("The step has no condition");
    if (step.kind == ConditionalKind::Repeat && !step.action.IsSet()) throw std::logic_error("The step has no action");
}

bool IsOrphaned(const ConditionalStep& step) {
    // A callback that is set but tests false has lost its owner. For a wait or an `If`, a lost
    // action does not count, so the step still runs its course and starts its successor.
    const bool repeats = step.kind == ConditionalKind::While || step.kind == ConditionalKind::Repeat;
    return (step.condition.IsSet() && !step.condition) || (repeats && step.action.IsSet() && !step.action);
}

}  // namespace

void ConditionalStep::SetIsDone(bool done) {
    if (debug) Log::Message("IsDone: {}", done ? "True" : "False");
    isDone = done;
}

void ConditionalsModule::OnEnable() {
    // The loop below counts idle steps, so enabling again adds only as many as are lacking.
    m_Conditionals.reserve(2 * size_t{kPoolCapacity});
    while (m_IdleCount < kPoolCapacity) Grow();
}

void ConditionalsModule::OnDisable() {
    // NOLINTNEXTLINE(modernize-loop-convert): ending a step frees its closures, which may start other conditionals.
    for (size_t i = 0; i < m_Conditionals.size(); ++i) Enqueue(m_Conditionals[i]);
}

void ConditionalsModule::OnUpdate() {
    // Going down from the size at the start leaves steps started during this tick, which are
    // appended, for the next one. The handle is copied because appending may move the vector's
    // storage.
    for (size_t i = m_Conditionals.size(); i-- > 0;) {
        const Conditional handle = m_Conditionals[i];
        const auto visit = [this, handle] {
            if (!handle.IsDone()) Advance(handle);
            if (handle.IsDone()) FinishConditional(handle);
        };
        Guarded(visit, [this, handle](const std::exception& error) {
            if (handle.Find() && handle.Find()->suppressExceptions) {
                Log::Message("Exception in conditional.\n{}", Log::TextOf(error));
            } else {
                Log::Exception("Exception in conditional.", error);
            }
            // This ends the chained steps too, so nothing chained starts after a failure.
            Enqueue(handle);
        });
    }
    std::erase_if(m_Conditionals, [](Conditional handle) { return !handle.Find(); });
}

Conditional ConditionalsModule::Dequeue() {
    if (!m_FirstIdle) {
        Log::Message("Conditional pool is empty! Creating new conditional. New size: {}", m_Steps.size() + 1);
        Grow();
    }
    // `Enqueue` resets a step before linking it, so the last one has a null `nextIdle` and taking
    // it empties the list. `m_LastIdle` is then stale, which is why `Enqueue` tests `m_FirstIdle`.
    ConditionalStep& step = *std::exchange(m_FirstIdle, m_FirstIdle->nextIdle);
    --m_IdleCount;
    return {*this, step};
}

void ConditionalsModule::Enqueue(Conditional handle) {
    while (ConditionalStep* step = handle.Find()) {
        handle = step->next;
        // The use ends before `Reset` frees the closures, so code run by their destruction already
        // sees this handle as over.
        ++step->use;
        step->Reset();
        if (!step->isPooled) continue;
        (m_FirstIdle ? m_LastIdle->nextIdle : m_FirstIdle) = step;
        m_LastIdle = step;
        ++m_IdleCount;
    }
}

void ConditionalsModule::Grow() {
    // The id must equal the index in the deque, since `Find` looks steps up by it.
    m_Steps.push_back({.id = static_cast<int>(m_Steps.size())});
    Enqueue({*this, m_Steps.back()});
}

/// Calls one of a step's callbacks from outside the step, where it is safe from being replaced while it runs.
template <class R>
CallResult<R> ConditionalsModule::Run(Conditional handle, Callback<R()> ConditionalStep::*callback) {
    if (!handle.Find() || !(handle.Find()->*callback).IsSet()) return {};
    Callback<R()> running = std::exchange(handle.Find()->*callback, {});
    handle.Find()->lent = &(handle.Find()->*callback);
    const ScopeExit putBack([&] {
        ConditionalStep* step = handle.Find();
        // The callback goes back, even after an exception, only if this use is still alive and
        // neither `With` nor `Reset` has cleared `lent`.
        if (step && std::exchange(step->lent, nullptr)) step->*callback = std::move(running);
    });
    return running();
}

void ConditionalsModule::Advance(Conditional handle) {
    const auto holds = [handle](Condition ConditionalStep::*condition) {
        return Run(handle, condition).value_or(false);
    };
    const auto act = [handle] { Run(handle, &ConditionalStep::action); };
    const auto actAndEnd = [&] {
        act();
        handle.SetIsDone(true);
    };

    if (holds(&ConditionalStep::cancelCondition) || !handle.Find() || IsOrphaned(*handle.Find())) {
        return handle.SetIsDone(true);
    }
    ConditionalStep& step = *handle.Find();
    RequireWhole(step);

    switch (step.kind) {
        case ConditionalKind::None: throw std::logic_error("The step has been reset");
        case ConditionalKind::WaitTime:
            if (SpendTime(step)) actAndEnd();
            break;
        case ConditionalKind::WaitFrame:
            if (SpendCount(step)) actAndEnd();
            break;
        case ConditionalKind::If:
            if (holds(&ConditionalStep::condition)) actAndEnd();
            break;
        case ConditionalKind::While:
            if (!holds(&ConditionalStep::condition)) return handle.SetIsDone(true);
            act();
            break;
        case ConditionalKind::Repeat:
            if (!SpendTime(step)) break;
            if (SpendCount(step)) return actAndEnd();
            // Refilled before the action runs, because the action may end this use and let the
            // slot go to another step.
            step.secondsLeft = step.period;
            act();
            break;
    }
}

void ConditionalsModule::FinishConditional(Conditional handle) {
    // The step is still live here, so `onComplete` can chain a successor that the next line
    // starts.
    Run(handle, &ConditionalStep::onComplete);
    // `next` is emptied because `Enqueue` follows it and would end the step just started.
    if (ConditionalStep* step = handle.Find()) std::exchange(step->next, {}).Start();
    Enqueue(handle);
}

}  // namespace OrrinCommon::inline Modules
