#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "shell/layout/LayoutEngine.h"

namespace UI::inline Components {

/// A rule by which the `LayoutEngine` places this node, for as long as it is enabled.
class LayoutConstraint : public SceneBehaviour {
public:
    /// Runs several times in every frame, so it writes only final values: a rectangle that is set to something else
    /// and back again has its layout and its text rebuilt.
    virtual void Apply() = 0;

private:
    void OnEnable() final { LayoutEngine::OnLayoutConstraintCreated(*this); }
    void OnDisable() final { LayoutEngine::OnLayoutConstraintDestroyed(*this); }
};

}  // namespace UI::inline Components
