#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneNode.h"

namespace Engine {

/// A component that can be switched on and off and that the frame drives through its hooks.
/// What a hook throws is logged, and the frame goes on.
class SceneBehaviour : public Component {
public:
    /// Every behaviour has this class's fields and operations without saying so.
    using CommonBase = SceneBehaviour;
    static void Describe(TypeInfo<SceneBehaviour>& type);

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    /// Whether it is between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    /// Among behaviours whose hooks are due together, a lower value goes first; then hierarchy order decides.
    /// It is a constant of the class.
    virtual int ExecutionOrder() const { return 0; }

    /// Runs `routine` up to its first wait now, and on from there in later frames. It ends early when the node is
    /// deactivated or this component destroyed. On an inactive node it is refused with an error in the log.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    /// For `OnCreate` of a behaviour that has no `OnStart` and is wanted the moment it is enabled: it then joins the
    /// very next phase, where others wait for the next frame's start hooks.
    void SkipStart() { m_Ignores[kStart] = true; }

    /// Once, when the node is first active, even if this behaviour is switched off. All fields are in place.
    virtual void OnCreate() {}
    /// Whenever it becomes both switched on and active.
    virtual void OnEnable() {}
    /// Once, early in the first frame in which it is enabled.
    virtual void OnStart() {}
    /// Whenever it stops being both switched on and active, also before its destruction.
    virtual void OnDisable() {}
    /// Once, if `OnCreate` has run. No hook runs when the whole run is dropped.
    virtual void OnDestroy() {}

    /// The node's rectangle changed its size or its pivot. Like the next three, only while enabled.
    virtual void OnRectChanged() {}
    /// That of a direct child did.
    virtual void OnChildRectChanged() {}
    /// A direct child came, left, moved among its siblings, or was activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The node got another parent.
    virtual void OnParentChanged() {}

private:
    friend class SceneNode;
    friend class Scheduler;
    friend class Transform;

    enum class Life : uint8_t { Dormant, Creating, Created, Ended };
    enum Queue : uint8_t { kStart, kUpdate, kLateUpdate, kQueueCount };

    /// The normal and the late phase of every frame. A class that overrides neither costs nothing per frame: these
    /// defaults take it off the list, which is why they are private.
    virtual void OnUpdate() { m_Ignores[kUpdate] = true; }
    virtual void OnLateUpdate() { m_Ignores[kLateUpdate] = true; }

    /// Runs whichever hooks are owed after a change of the switch or of the node's activity.
    void Reconcile();
    void End();
    void DestroyNow() final;

    Life m_Life = Life::Dormant;
    bool m_Enabled = true;
    bool m_IsRunning = false;
    bool m_HasRoutines = false;
    std::array<bool, kQueueCount> m_IsQueued{};
    /// The hooks that are not to be called any more: the start hook once it has run, and those it does not override.
    std::array<bool, kQueueCount> m_Ignores{};
};

}  // namespace Engine
