/*
 * Resolves the paths written in content to live objects. Text that begins with "." or "/" is
 * followed through the scene from the value's scope, and other text is loaded as a data asset or a
 * blueprint. Once a node is found, the caller's `accepts` test decides whether the node or one of
 * its components is the answer. `ExpandWildcard` only rewrites text: the paths it returns are
 * resolved later, one by one.
 */
#include "engine/content/References.h"

#include <fmt/format.h>

#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/ClassName.h"
#include "engine/scene/SceneNode.h"

namespace Engine {
namespace {

bool IsNodePath(std::string_view path) {
    return path.starts_with('.') || path.starts_with('/');
}

SceneNode& FollowPath(const ContentValue& value, std::string_view path) {
    const NodeScope& scope = value.Scope();
    // A scope without a node belongs to a data asset, which has no place in a scene to start from.
    if (!scope.self) value.Fail(fmt::format("'{}' is the path of a node, which an asset cannot refer to", path));
    // The leading slash only selects the starting point and is cut off: "/Hud/Score" is looked up
    // from `top` as "Hud/Score". A path with a dot is passed on whole.
    const Ref<SceneNode> node = path.starts_with('/') ? scope.top->Find(path.substr(1)) : scope.self->Find(path);
    if (!node) value.Fail(fmt::format("there is no node '{}'", path));
    return *node;
}

SceneNode& FindNode(const ContentValue& value, std::string_view path) {
    if (IsNodePath(path)) return FollowPath(value, path);
    const Ref<Blueprint> blueprint = Resources::Load<Blueprint>(path);
    if (!blueprint)
        value.Fail(fmt::format("there is no blueprint or asset '{}'; a node's path begins with . or /", path));
    return blueprint->Root();
}

}  // namespace

Object& ResolveReference(const ContentValue& value, const std::type_info& wanted,
                         const std::function<bool(Object&)>& accepts) {
    const std::string_view text = value.Text("a path");
    // "./Door:Lock" splits into the path "./Door" and the class "Lock". Without a colon `find`
    // gives `npos`, and `substr` then takes the whole text as the path.
    const size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);

    if (!IsNodePath(path)) {
        // The whole text is tried as a data asset, colon included. If one exists but is not
        // accepted, a blueprint of the same path still gets its chance; only without one does the
        // lookup fail here.
        if (const Ref<DataAsset> asset = Resources::Load<DataAsset>(text)) {
            if (accepts(*asset)) return *asset;
            if (!Resources::Load<Blueprint>(path)) FailMissingAsset(value, wanted);
        }
    }

    SceneNode& node = FindNode(value, path);
    // Paths can step through the top of a scene, but it is no node of the game's.
    if (&node == value.Scope().top && node.Name().empty()) value.Fail(fmt::format("there is no node '{}'", path));
    const Type* chosen = nullptr;
    if (colon != std::string_view::npos) {
        // Naming a class rules out the node itself, so the search goes straight to its components.
        chosen = TypeRegistry::Get().Find(text.substr(colon + 1));
        if (!chosen) value.Fail(fmt::format("there is no class '{}'", text.substr(colon + 1)));
    } else if (accepts(node)) {
        return node;
    }

    for (const auto& component : node.Components()) {
        // A named class narrows the choice but does not replace `accepts`: the component must
        // satisfy both. The first match in component order wins.
        if (accepts(*component) && (!chosen || chosen->Accepts(*component))) return *component;
    }
    value.Fail(fmt::format("'{}' has no {}", text, SimpleClassName(wanted)));
}

std::vector<ContentNode> ExpandWildcard(const ContentValue& value) {
    const std::string& text = value.Text();
    const size_t star = text.find("/*");
    if (!IsNodePath(text) || star == std::string::npos) value.FailExpecting("a list, or a path such as ./Grid/*");

    const std::string before = text.substr(0, star + 1);
    const std::string after = text.substr(star + 2);
    std::vector<ContentNode> paths;
    for (const auto& child : FollowPath(value, before).Children()) {
        // Each path is a copy of the original node with new text, so a failure to resolve it is
        // still reported at the line of the wildcard.
        paths.emplace_back(value.Raw()).text = fmt::format("{}{}{}", before, child->Name(), after);
    }
    return paths;
}

void FailMissingAsset(const ContentValue& value, const std::type_info& wanted) {
    value.Fail(fmt::format("there is no {} '{}'", SimpleClassName(wanted), value.Text()));
}

}  // namespace Engine
