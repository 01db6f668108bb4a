/*
 * Turns changes of the switch, the node's activity and the behaviour's life into hook calls.
 * `Reconcile` compares what should be running with `m_IsRunning` and calls only the hooks that are
 * owed, so repeated calls do nothing more. `End` uses the same path to disable the behaviour
 * before its last hook. Routines are handed to the runner with the behaviour as their owner.
 */
#include "engine/scene/SceneBehaviour.h"

#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

void SceneBehaviour::Describe(TypeInfo<SceneBehaviour>& type) {
    type.Field("enabled", &SceneBehaviour::m_Enabled);
    type.Operation("SetEnabled", &SceneBehaviour::SetEnabled);
}

void SceneBehaviour::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled) Reconcile();
}

RoutineId SceneBehaviour::StartRoutine(Routine routine) {
    if (!Node().ActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive node {}", Node().Path());
        return {};
    }
    // Lets behaviours that never started a routine skip the search through the runner's entries
    // when they stop.
    m_HasRoutines = true;
    return Runtime::Get<RoutineRunner>().Start(*this, std::move(routine));
}

// NOLINTNEXTLINE(readability-make-member-function-const): it stops one of the behaviour's own routines.
void SceneBehaviour::StopRoutine(RoutineId id) {
    if (m_HasRoutines) Runtime::Get<RoutineRunner>().Stop(id);
}

void SceneBehaviour::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false)) Runtime::Get<RoutineRunner>().StopAll(*this);
}

void SceneBehaviour::Reconcile() {
    if (m_Life == Life::Dormant && Node().ActiveInHierarchy() && !IsDoomed()) {
        // While `OnCreate` runs, a nested call, such as from `SetEnabled` inside it, neither
        // creates again nor enables.
        m_Life = Life::Creating;
        Guarded([this] { OnCreate(); });
        m_Life = Life::Created;
    }
    if (!Node().ActiveInHierarchy()) StopAllRoutines();

    // Worked out after `OnCreate`, which may have switched the behaviour off or deactivated its
    // node.
    const bool shouldRun = m_Life == Life::Created && m_Enabled && Node().ActiveInHierarchy();
    if (shouldRun && !m_IsRunning && !IsDoomed()) {
        // Set before the hook, so that a change made within `OnEnable` is seen as one from the
        // running state and can call `OnDisable`.
        m_IsRunning = true;
        Runtime::Get<Scheduler>().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else if (!shouldRun && m_IsRunning) {
        m_IsRunning = false;
        Guarded([this] { OnDisable(); });
    }
}

void SceneBehaviour::End() {
    // Once the life is `Ended`, `Reconcile` finds that nothing should run and calls `OnDisable` if
    // it is due. The former life then tells whether `OnCreate` ever ran, and a second `End` does
    // not repeat `OnDestroy`.
    const Life life = std::exchange(m_Life, Life::Ended);
    Reconcile();
    if (life != Life::Dormant && life != Life::Ended) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
    // Now, because their locals may refer to this behaviour.
    Runtime::Get<RoutineRunner>().FreeEnded();
}

void SceneBehaviour::DestroyNow() {
    End();
    Detach();
}

}  // namespace Engine
