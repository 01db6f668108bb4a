/*
 * Builds timed steps and changes them through handles. A starter such as `Wait` takes an idle step
 * from the module, fills it through `With` and lists it with `Start`; the `Then` functions fill a
 * step the same way but link it behind this one, unlisted until this one finishes. Handles reach
 * their step through `Find`, so an operation on a use that is over changes nothing.
 */
#include "framework/steps/Conditional.h"

#include <utility>

#include "engine/core/Time.h"
#include "framework/steps/ConditionalsModule.h"

namespace OrrinCommon::inline Modules {
namespace {

// The deadline is fixed when this is called: 2 seconds asked for at time 10 hold until just before
// 12, however late the step starts.
Condition IsWithin(float seconds) {
    return {Owner::None(), [deadline = Time::Now() + seconds] { return Time::Now() < deadline; }};
}

}  // namespace

template <class Value>
Conditional Conditional::With(Value ConditionalStep::*member, Value value) const {
    if (ConditionalStep* step = Find()) {
        // A callback may replace itself while it runs. Clearing `lent` then tells `Run` not to put
        // the old callback back over the new one.
        if (step->lent == &(step->*member)) step->lent = nullptr;
        step->*member = std::move(value);
    }
    return *this;
}

Conditional Conditional::Wait(float seconds) {
    return GetWaitTime(seconds).Start();
}

Conditional Conditional::WaitFrames(int frames) {
    return GetWaitFrame(frames).Start();
}

Conditional Conditional::If(Condition condition) {
    return GetIf(std::move(condition)).Start();
}

Conditional Conditional::While(Condition condition) {
    return GetWhile(std::move(condition)).Start();
}

Conditional Conditional::For(float seconds) {
    return While(IsWithin(seconds));
}

Conditional Conditional::Repeat(float timeStep, int repetitions, Action action) {
    return GetRepeat(timeStep, repetitions, std::move(action)).Start();
}

Conditional Conditional::RepeatNow(float timeStep, int repetitions, Action action) {
    action();
    // The call above counts as one run, so 3 repetitions leave 2 for the timed step. With fewer
    // than 2, a wait without an action gives the caller a live handle to chain to, done on its
    // first tick.
    return repetitions < 2 ? WaitFrames(0) : Repeat(timeStep, repetitions - 1, std::move(action));
}

Conditional Conditional::Do(Action action) const {
    return With(&ConditionalStep::action, std::move(action));
}

Conditional Conditional::OnComplete(Action action) const {
    return With(&ConditionalStep::onComplete, std::move(action));
}

Conditional Conditional::CancelIf(Condition condition) const {
    return With(&ConditionalStep::cancelCondition, std::move(condition));
}

Conditional Conditional::SuppressExceptions(bool suppress) const {
    return With(&ConditionalStep::suppressExceptions, suppress);
}

Conditional Conditional::UnscaledTime(bool unscaled) const {
    return With(&ConditionalStep::unscaledTime, unscaled);
}

Conditional Conditional::Debug(bool debug) const {
    return With(&ConditionalStep::debug, debug);
}

Conditional Conditional::SetPooled(bool pooled) const {
    return With(&ConditionalStep::isPooled, pooled);
}

Conditional Conditional::ThenWait(float seconds) const {
    return Then(GetWaitTime(seconds));
}

Conditional Conditional::ThenWaitFrames(int frames) const {
    return Then(GetWaitFrame(frames));
}

Conditional Conditional::ThenIf(Condition condition) const {
    return Then(GetIf(std::move(condition)));
}

Conditional Conditional::ThenWhile(Condition condition) const {
    return Then(GetWhile(std::move(condition)));
}

Conditional Conditional::ThenFor(float seconds) const {
    return ThenWhile(IsWithin(seconds));
}

Conditional Conditional::Cancel() const {
    // A chained step can be cancelled before it starts; once started, it finishes on its first
    // visit without acting.
    SetIsDone(true);
    return *this;
}

bool Conditional::IsDone() const {
    const ConditionalStep* step = Find();
    return !step || step->isDone;
}

void Conditional::SetIsDone(bool done) const {
    if (ConditionalStep* step = Find()) step->SetIsDone(done);
}

void Conditional::Reset() const {
    if (ConditionalStep* step = Find()) {
        // The chained step has to be ended before the reset drops the handle to it, or it would
        // not get back to the pool. The use number stays, so this handle remains live, but its
        // kind is now `None`, which `Advance` answers with an exception.
        m_Module->Enqueue(step->next);
        step->Reset();
    }
}

int Conditional::Id() const {
    return Find() ? m_Id : -1;
}

Conditional::Conditional(ConditionalsModule& module, const ConditionalStep& step)
    : m_Module(module), m_Id(step.id), m_Use(step.use) {}

Conditional Conditional::GetWaitTime(float seconds) {
    return Take(ConditionalKind::WaitTime).With(&ConditionalStep::secondsLeft, seconds);
}

Conditional Conditional::GetWaitFrame(int frames) {
    return Take(ConditionalKind::WaitFrame).With(&ConditionalStep::countLeft, frames);
}

Conditional Conditional::GetIf(Condition condition) {
    return Take(ConditionalKind::If).With(&ConditionalStep::condition, std::move(condition));
}

Conditional Conditional::GetWhile(Condition condition) {
    return Take(ConditionalKind::While).With(&ConditionalStep::condition, std::move(condition));
}

Conditional Conditional::GetRepeat(float timeStep, int repetitions, Action action) {
    return Take(ConditionalKind::Repeat)
        .With(&ConditionalStep::secondsLeft, timeStep)
        .With(&ConditionalStep::period, timeStep)
        .With(&ConditionalStep::countLeft, repetitions)
        .Do(std::move(action));
}

Conditional Conditional::Take(ConditionalKind kind) {
    return ConditionalsModule::Instance()->Dequeue().With(&ConditionalStep::kind, kind);
}

ConditionalStep* Conditional::Find() const {
    ConditionalsModule* module = m_Module.Get();
    // A default handle has no module and stops here, so its id of -1 is not used as an index.
    if (!module) return nullptr;
    ConditionalStep& step = module->m_Steps[m_Id];
    // The slot may already serve another use; the number taken when the handle was made tells the
    // two apart.
    return step.use == m_Use ? &step : nullptr;
}

Conditional Conditional::Start() const {
    if (Find()) m_Module->StartConditional(*this);
    return *this;
}

Conditional Conditional::Then(Conditional next) const {
    ConditionalStep* step = Find();
    // A step has one successor: chaining C to A after B ends B and whatever was chained to B. If
    // this use is over, the new step itself is ended, and the handle returned reads as done.
    next.m_Module->Enqueue(step ? std::exchange(step->next, next) : next);
    return next;
}

}  // namespace OrrinCommon::inline Modules
