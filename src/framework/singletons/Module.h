#pragma once

#include "framework/singletons/SingletonBehaviour.h"

namespace OrrinCommon::inline Modules {

/// The base of a framework service: one for the whole run, usually made by its first use, and ahead of the game's
/// behaviours in every phase.
template <class T>
class Module : public SingletonBehaviourOf<T> {
public:
    int ExecutionOrder() const override { return kModuleExecutionOrder; }

protected:
    void OnCreate() override {
        this->SetupInstance(true);
        this->SkipStart();
    }
};

}  // namespace OrrinCommon::inline Modules
