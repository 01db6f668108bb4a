#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Interface {

/// Holds a speed below which a scroll view would be stopped, for the scenes that carry it. It stops nothing: a scroll
/// view comes to rest by its own `inertia`.
class ScrollStopper final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ScrollStopper>& type);

private:
    float m_Threshold = 0.1F;
};

}  // namespace OrrinCommon::inline Interface
