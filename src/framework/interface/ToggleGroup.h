#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Interface {

/// Keeps exactly one of several toggles on, once one is. What it switches, it switches silently: a toggle that gives
/// way to another does not raise its event.
class ToggleGroup final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ToggleGroup>& type);

private:
    void OnStart() override;

    void OnToggled(size_t index, bool isOn);
    void DisableAllExcept(size_t index);

    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace OrrinCommon::inline Interface
