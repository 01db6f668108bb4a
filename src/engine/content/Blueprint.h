#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/scene/SceneNode.h"

namespace Engine {

/// A dormant tree of nodes to make copies of. The blueprint "ui/badge" is the file blueprints/ui/badge.yaml.
class Blueprint final : public Asset {
public:
    static std::unique_ptr<Blueprint> Load(std::string_view path);

    explicit Blueprint(std::unique_ptr<SceneNode> root) : m_Root(std::move(root)) {}

    SceneNode& Root() const { return *m_Root; }

private:
    std::unique_ptr<SceneNode> m_Root;
};

}  // namespace Engine
