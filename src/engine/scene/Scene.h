#pragma once

#include <string>

#include "engine/scene/SceneNode.h"

namespace Engine {

/// One loaded scene: a named tree of nodes that come and go together. Destroying it unloads it.
class Scene final : public Object {
public:
    /// Scenes with a lower `order` come first in hierarchy order.
    Scene(std::string name, int order);

    const std::string& Name() const override { return m_Root.Name(); }

    /// The hidden node whose children are the scene's top nodes.
    SceneNode& Root() { return m_Root; }

private:
    void DestroyNow() override;

    SceneNode m_Root;
};

}  // namespace Engine
