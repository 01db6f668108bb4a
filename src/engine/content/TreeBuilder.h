#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Type.h"
#include "engine/scene/SceneNode.h"

namespace Engine {

/// Turns the nodes that a scene or a blueprint file describes into a dormant tree. It works in passes, so that a field
/// can refer to a node that is written after it: first the structure, then `ReadFields`, then `Validate`.
/// The parsed file must outlive the builder.
class TreeBuilder {
public:
    /// Gives a nameless node that holds the scene's top nodes.
    std::unique_ptr<SceneNode> BuildScene(const ContentNode& document);
    /// Gives null when there is no such blueprint.
    std::unique_ptr<SceneNode> BuildBlueprint(std::string_view path);

    /// A blueprint's fields are read before those that override them.
    void ReadFields() const;
    void Validate() const;

private:
    struct Assignment {
        Component* component;
        const Type* type;
        ContentValue fields;
        ContentValue place;
        bool isOverride;
    };

    void AddChildren(SceneNode& parent, const ContentValue& list, SceneNode& top);
    /// Applies all of a node's description but its name.
    void Apply(SceneNode& node, const ContentValue& description, SceneNode& top);
    void Include(SceneNode& node, const ContentNode& blueprint);
    void AddComponents(SceneNode& node, const ContentValue& list, SceneNode& top);

    std::vector<Assignment> m_Assignments;
    /// The blueprints that are being included, outermost first.
    std::vector<const ContentNode*> m_Including;
};

}  // namespace Engine
