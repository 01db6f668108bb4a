#pragma once

#include "events/Namespaces.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace Core {

/// Sets the run up before any game scene loads: the device, the named variables and the timed steps.
class GameManager final : public SingletonBehaviourOf<GameManager> {
public:
    static void Describe(TypeInfo<GameManager>& type);

    /// True throughout the very first launch, and never again.
    bool IsNewUser() const { return m_IsNewUser; }

    /// Ahead of the game clock: restoring the variables after that has started would undo the time spent away.
    int ExecutionOrder() const override { return kModuleExecutionOrder; }

private:
    void OnCreate() override;

    void SetUpDevice() const;
    void RecordLaunch();

    int m_TargetFrameRate = 60;

    bool m_IsNewUser = false;
};

}  // namespace Core
