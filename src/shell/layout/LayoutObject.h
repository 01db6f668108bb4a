#pragma once

#include <string>

#include "engine/scene/SceneBehaviour.h"
#include "events/Namespaces.h"

namespace UI {

/// Publishes its node's rectangle under an id while it is enabled, for constraints in any scene to refer to.
class LayoutObject final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<LayoutObject>& type);

    const std::string& Id() const { return m_Id; }

    /// The world position at these fractions of the rectangle, without depth.
    Vec3 PositionAt(Vec2 anchor) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string m_Id = "id";
};

}  // namespace UI
