#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon::inline Utilities {

/// Raises an event some seconds of game time after it is asked to, or after it is created.
///
///     DelayedInvoke: {delay: 2, onExecute: {target: ../Hint, call: SceneNode.SetActive, with: true}}
class DelayedInvoke final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<DelayedInvoke>& type);

    /// Each call has a wait of its own, which goes on while the node is inactive and ends with this component.
    void Invoke();
    /// The same wait for `StartRoutine`: it lasts at least a frame, and deactivating the node ends it.
    Routine InvokeAsRoutine();

private:
    void OnCreate() override;

    void Execute() { m_OnExecute.Invoke(); }

    BindableEvent<> m_OnExecute;
    FloatReference m_Delay;
    bool m_OnAwake = true;
};

}  // namespace OrrinCommon::inline Utilities
