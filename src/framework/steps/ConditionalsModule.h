#pragma once

#include <deque>
#include <vector>

#include "framework/singletons/Module.h"
#include "framework/steps/Conditional.h"

namespace OrrinCommon::inline Modules {

enum class ConditionalKind : uint8_t { None, WaitTime, WaitFrame, If, While, Repeat };

/// The pooled state behind a `Conditional`.
struct ConditionalStep {
    /// Back to how the pool hands it out.
    void Reset() { *this = {.id = id, .use = use, .isPooled = isPooled}; }
    void SetIsDone(bool done);

    int id = 0;
    /// Counts up whenever a use ends, which is how old handles know.
    uint32_t use = 0;
    bool isPooled = true;

    ConditionalKind kind = ConditionalKind::None;
    bool isDone = false;
    bool suppressExceptions = false;
    bool unscaledTime = false;
    bool debug = false;
    float secondsLeft = -1;
    float period = -1;
    /// Frames of a frame wait, runs of a repeat.
    int countLeft = -1;
    Condition condition;
    Condition cancelCondition;
    Action action;
    Action onComplete;
    /// The callback above that has been taken out to run, and is to be put back unless it is set meanwhile.
    const void* lent = nullptr;
    Conditional next;
    /// The step behind this one while it waits in the pool.
    ConditionalStep* nextIdle = nullptr;
};

/// Owns the pool of timed steps and advances the active ones once a frame, the newest first.
class ConditionalsModule final : public Module<ConditionalsModule> {
public:
    static constexpr int kPoolCapacity = 128;

    /// The number of idle steps.
    int PoolCount() const { return m_IdleCount; }

private:
    friend class Conditional;

    void OnEnable() override;
    /// Abandons the active steps without their callbacks.
    void OnDisable() override;
    void OnUpdate() override;

    /// Takes the step that has been idle longest.
    Conditional Dequeue();
    /// Ends a step's use, and that of the steps chained to it that have not started.
    void Enqueue(Conditional handle);
    void StartConditional(Conditional handle) { m_Conditionals.push_back(handle); }
    void Grow();

    static void Advance(Conditional handle);
    void FinishConditional(Conditional handle);
    template <class R>
    static CallResult<R> Run(Conditional handle, Callback<R()> ConditionalStep::*callback);

    /// A deque, because a running step may make the pool grow and must stay in place.
    std::deque<ConditionalStep> m_Steps;
    /// Finished ones stay listed, as stale handles, until the end of the tick.
    std::vector<Conditional> m_Conditionals;
    ConditionalStep* m_FirstIdle = nullptr;
    ConditionalStep* m_LastIdle = nullptr;
    int m_IdleCount = 0;
};

}  // namespace OrrinCommon::inline Modules
