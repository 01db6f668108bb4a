/*
 * Builds the node tree at once and hands `Resources` two later steps, reading fields and
 * validating. Both share ownership of the builder, which therefore outlives `Load`.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"

namespace Engine {

std::unique_ptr<Blueprint> Blueprint::Load(std::string_view path) {
    const auto builder = std::make_shared<TreeBuilder>();
    std::unique_ptr<SceneNode> root = builder->BuildBlueprint(path);
    if (!root) return nullptr;

    Resources::Get().FinishLater({
        .readFields = [builder] { builder->ReadFields(); },
        .validate = [builder] { builder->Validate(); },
    });
    return std::make_unique<Blueprint>(std::move(root));
}

}  // namespace Engine
