#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Sets the frame rate that the game aims for, when it is created.
class TargetFrameRateSetter final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<TargetFrameRateSetter>& type) {
        type.Field("value", &TargetFrameRateSetter::m_Value);
    }

private:
    void OnCreate() override { Application::SetTargetFrameRate(m_Value); }

    int m_Value = 60;
};

}  // namespace OrrinCommon::inline Utilities
