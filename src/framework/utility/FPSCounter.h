#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/text/Text.h"
#include "framework/utility/TimedAction.h"

namespace OrrinCommon::inline Utilities {

/// Shows the frame rate on a label, which is the node's own unless another is given.
class FPSCounter final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<FPSCounter>& type);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;

    void ShowRate();

    Ref<Text> m_Text;
    TimedAction m_Timer;
};

}  // namespace OrrinCommon::inline Utilities
