#pragma once

#include "engine/ui/Toggle.h"
#include "framework/binding/Observers.h"

namespace OrrinCommon::inline Binding {

/// Keeps a toggle and a bool variable equal in both directions, and saves whenever the player flips the toggle.
class TwoWayToggleBinder final : public BoolObserver {
public:
    static void Describe(TypeInfo<TwoWayToggleBinder>& type);

    void OnDataModified(bool value) override;
    void OnToggleInput(bool isOn);

    void OnValidate() override;

private:
    void OnCreate() override { OnValidate(); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<Toggle> m_Toggle;
};

}  // namespace OrrinCommon::inline Binding
