#pragma once

#include <array>
#include <vector>

#include "engine/scene/SceneBehaviour.h"

namespace Engine {

/// Calls the behaviours' frame hooks, in execution order and then hierarchy order. A behaviour that is enabled during
/// a phase joins that phase in the next frame.
class Scheduler {
public:
    /// Also starts the behaviours that the start hooks create or enable.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    /// Takes on a behaviour that has just been enabled.
    void Enlist(SceneBehaviour& behaviour);

    /// Runs the hooks that a change of activity owes to the behaviours on and below `nodes`.
    void Reconcile(std::span<SceneNode* const> nodes);

private:
    using Queue = SceneBehaviour::Queue;

    void Enqueue(SceneBehaviour& behaviour, Queue queue);
    /// Drops the behaviours that have no more business in a queue and puts the rest in order.
    void Tidy(Queue queue);
    void RunPhase(Queue queue, void (SceneBehaviour::*hook)());
    void CollectForReconciling(const SceneNode& node);

    std::array<std::vector<Ref<SceneBehaviour>>, SceneBehaviour::kQueueCount> m_Queues;
    /// Used as a stack, because a hook may activate other nodes in turn.
    std::vector<SceneBehaviour*> m_Reconciling;
};

}  // namespace Engine
