/*
 * Holds one queue of behaviours for each phase and runs their hooks in a fixed order. Enlist puts
 * a behaviour into the start queue first, and RunStarts passes it on to the update queues, so no
 * update comes before a start that is still owed. Leaving is lazy: a disabled behaviour stays
 * queued, is skipped, and is dropped when Tidy next runs. Reconcile works apart from the queues
 * and handles changes of activity at once.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/ScopeExit.h"

namespace Engine {
namespace {

bool RunsBefore(const SceneBehaviour& a, const SceneBehaviour& b) {
    const int orderOfA = a.ExecutionOrder();
    const int orderOfB = b.ExecutionOrder();
    if (orderOfA != orderOfB) return orderOfA < orderOfB;
    if (&a.Node() != &b.Node()) return a.Node().ComesBefore(b.Node());

    for (const auto& component : a.Node().Components()) {
        // Testing `b` first makes a behaviour compared with itself give false, as `std::sort`
        // requires.
        if (component.get() == &b) return false;
        if (component.get() == &a) return true;
    }
    return false;
}

template <class Iterator>
void PutInOrder(Iterator first, Iterator last) {
    const auto before = [](const auto& a, const auto& b) { return RunsBefore(*a, *b); };
    if (!std::is_sorted(first, last, before)) std::sort(first, last, before);
}

}  // namespace

void Scheduler::RunStarts() {
    std::vector<Ref<SceneBehaviour>>& waiting = m_Queues[Queue::kStart];
    // Each round starts what was waiting when it began. Only a real start calls for another round,
    // so doomed behaviours that remain in the queue cannot keep the loop going.
    for (bool hasStartedAny = true; std::exchange(hasStartedAny, false);) {
        Tidy(Queue::kStart);
        // NOLINTNEXTLINE(modernize-loop-convert): what a start makes joins the queue, for the next round.
        for (size_t i = 0, count = waiting.size(); i < count; ++i) {
            SceneBehaviour& behaviour = *waiting[i];
            if (!behaviour.m_IsRunning || behaviour.IsDoomed()) continue;
            hasStartedAny = true;
            // Marked before the hook runs, so that a behaviour which disables and enables itself
            // in OnStart is not started twice. Enlist also needs the mark to choose the update
            // queues.
            behaviour.m_Ignores[Queue::kStart] = true;
            Enlist(behaviour);
            Guarded([&behaviour] { behaviour.OnStart(); });
        }
    }
}

void Scheduler::RunUpdates() {
    RunPhase(Queue::kUpdate, &SceneBehaviour::OnUpdate);
}

void Scheduler::RunLateUpdates() {
    RunPhase(Queue::kLateUpdate, &SceneBehaviour::OnLateUpdate);
}

void Scheduler::Enlist(SceneBehaviour& behaviour) {
    if (!behaviour.m_Ignores[Queue::kStart]) return Enqueue(behaviour, Queue::kStart);
    Enqueue(behaviour, Queue::kUpdate);
    Enqueue(behaviour, Queue::kLateUpdate);
}

void Scheduler::Reconcile(std::span<SceneNode* const> nodes) {
    const size_t first = m_Reconciling.size();
    const ScopeExit pop([this, first] { m_Reconciling.resize(first); });

    for (const SceneNode* node : nodes) CollectForReconciling(*node);
    PutInOrder(m_Reconciling.begin() + static_cast<ptrdiff_t>(first), m_Reconciling.end());
    // A hook may call Reconcile again, which can reallocate the list, hence the indices. With 3
    // entries here, a nested call uses places 3 and up and cuts the list back to 3.
    for (size_t i = first, last = m_Reconciling.size(); i < last; ++i) m_Reconciling[i]->Reconcile();
}

void Scheduler::Enqueue(SceneBehaviour& behaviour, Queue queue) {
    if (behaviour.m_IsQueued[queue] || behaviour.m_Ignores[queue]) return;
    behaviour.m_IsQueued[queue] = true;
    m_Queues[queue].emplace_back(behaviour);
}

void Scheduler::Tidy(Queue queue) {
    std::erase_if(m_Queues[queue], [queue](Ref<SceneBehaviour> entry) {
        SceneBehaviour* behaviour = entry.Get();
        if (!behaviour) return true;
        // Clearing the flag along with the entry lets Enqueue take the behaviour again once it is
        // enabled.
        behaviour->m_IsQueued[queue] = behaviour->m_IsRunning && !behaviour->m_Ignores[queue];
        return !behaviour->m_IsQueued[queue];
    });
    PutInOrder(m_Queues[queue].begin(), m_Queues[queue].end());
}

void Scheduler::RunPhase(Queue queue, void (SceneBehaviour::*hook)()) {
    Tidy(queue);
    // NOLINTNEXTLINE(modernize-loop-convert): what a hook makes joins the queue, for the next frame.
    for (size_t i = 0, count = m_Queues[queue].size(); i < count; ++i) {
        SceneBehaviour& behaviour = *m_Queues[queue][i];
        if (behaviour.m_IsRunning && !behaviour.IsDoomed()) Guarded([&] { (behaviour.*hook)(); });
    }
}

void Scheduler::CollectForReconciling(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (auto* behaviour = Cast<SceneBehaviour>(component.get())) m_Reconciling.push_back(behaviour);
    }
    for (const auto& child : node.Children()) {
        // A child switched off by itself was inactive before and stays so, and is owed nothing.
        // The topmost node is not tested, since it may be the one just switched off.
        if (child->ActiveSelf()) CollectForReconciling(*child);
    }
}

}  // namespace Engine
