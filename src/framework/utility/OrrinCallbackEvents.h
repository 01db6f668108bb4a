/*
 * Turns five engine callbacks into events that content can bind, each override raising its own
 * event with no condition or state in between.
 */
#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Lets content bind calls to the moments of a behaviour's life.
class OrrinCallbackEvents final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<OrrinCallbackEvents>& type);

private:
    void OnCreate() override { m_OnCreate.Invoke(); }
    void OnEnable() override { m_OnEnable.Invoke(); }
    void OnDisable() override { m_OnDisable.Invoke(); }
    // Raised again with every update, so the time that bound calls take is spent in each frame.
    void OnUpdate() override { m_OnUpdate.Invoke(); }
    void OnDestroy() override { m_OnDestroy.Invoke(); }

    BindableEvent<> m_OnCreate;
    BindableEvent<> m_OnEnable;
    BindableEvent<> m_OnDisable;
    BindableEvent<> m_OnUpdate;
    BindableEvent<> m_OnDestroy;
};

}  // namespace OrrinCommon::inline Utilities
