/*
 * Builds a tree of nodes from parsed content and queues the fields of its components instead of
 * reading them at once. Both build methods descend through `Apply`, which comes back to itself for
 * children, included blueprints and overrides. On the way, `AddComponents` appends to
 * `m_Assignments`, and `ReadFields` and `Validate` later walk that list in the order it was
 * filled. The list points at components inside the tree, so the tree has to stay alive until both
 * have run.
 */
#include "engine/content/TreeBuilder.h"

#include <algorithm>

#include "engine/content/Codec.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Placement.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr std::string_view kBlueprintFolder = "blueprints";
constexpr std::string_view kIndexMark = "$i";
constexpr int kMostRepeats = 10'000;

int RepeatCount(const ContentValue& description) {
    const std::optional<ContentValue> repeat = description.Find("repeat");
    if (!repeat) return 1;
    const int count = repeat->As<int>();
    if (count < 1 || count > kMostRepeats) repeat->FailExpecting(fmt::format("a count from 1 to {}", kMostRepeats));
    return count;
}

// Replaces the first `$i` with the index, which starts at 0: "slot$i" repeated 3 times gives
// slot0, slot1 and slot2. The checks below run on the finished name.
std::string NameFor(const SceneNode& parent, const ContentValue& value, int index) {
    std::string name = value.Text("a name");
    if (const size_t mark = name.find(kIndexMark); mark != std::string::npos) {
        name.replace(mark, kIndexMark.size(), std::to_string(index));
    }
    if (name.empty() || name.starts_with('.') || name.find_first_of("/:*") != std::string::npos) {
        value.FailExpecting("a name that has no / : or * and does not begin with a dot");
    }
    // The new node is not adopted yet, so any match is a real clash, be it with a sibling from a
    // blueprint or an earlier repeat. "slot" with a repeat of 2 passes at index 0 and fails at
    // index 1.
    if (std::ranges::count(parent.Children(), name, &SceneNode::Name) > 0) {
        value.Fail(fmt::format("two nodes here are named '{}'; in a repeated name, {} counts", name, kIndexMark));
    }
    return name;
}

}  // namespace

std::unique_ptr<SceneNode> TreeBuilder::BuildScene(const ContentNode& document) {
    auto top = std::make_unique<SceneNode>("");
    AddChildren(*top, ContentValue(document), *top);
    return top;
}

std::unique_ptr<SceneNode> TreeBuilder::BuildBlueprint(std::string_view path) {
    const ContentNode* document = ContentFolder::Get().FindDocument(kBlueprintFolder, path);
    if (!document) return nullptr;

    // Without a name of its own, the root takes the last part of the path: "ui/button" gives
    // "button". Where there is no slash, `rfind` gives `npos`, adding 1 wraps to 0, and the whole
    // path is used.
    const std::optional<ContentValue> name = ContentValue(*document).Find("name");
    auto root = std::make_unique<SceneNode>(name ? name->Text() : std::string(path.substr(path.rfind('/') + 1)));
    Include(*root, *document);
    return root;
}

void TreeBuilder::ReadFields() const {
    // Later assignments win, but only for the fields they name, because `Type::Read` leaves the
    // others alone.
    for (const Assignment& each : m_Assignments) each.type->Read(each.fields, AddressOf(*each.component));
}

void TreeBuilder::Validate() const {
    for (const Assignment& each : m_Assignments) {
        // An override shares its component with an earlier assignment that is no override, so
        // skipping it checks the component once, with all its fields in place.
        if (!each.isOverride) Engine::Validate(*each.component, each.place);
    }
}

void TreeBuilder::AddChildren(SceneNode& parent, const ContentValue& list, SceneNode& top) {
    for (const ContentValue& item : list.Items()) {
        const ContentValue description(item.Raw());
        const ContentValue name = description.Require("name");
        for (int index = 0, count = RepeatCount(description); index < count; ++index) {
            Apply(parent.Adopt(std::make_unique<SceneNode>(NameFor(parent, name, index))), description, top);
        }
    }
}

// The order matters. The blueprint comes first, so that the rest of the description changes what
// it brought in, and the overrides come last, when the nodes they name exist.
void TreeBuilder::Apply(SceneNode& node, const ContentValue& description, SceneNode& top) {
    description.AllowOnly(
        {"name", "repeat", "blueprint", "active", "layer", "rect", "components", "children", "overrides"});

    if (const auto path = description.Find("blueprint")) {
        const ContentNode* blueprint = ContentFolder::Get().FindDocument(kBlueprintFolder, path->Text());
        if (!blueprint) path->Fail(fmt::format("there is no blueprint '{}'", path->Text()));
        // Blueprints are compared by the address of their document. If A includes B and B includes
        // A, the list holds A and B when A turns up again, and the load fails here instead of
        // recursing without end.
        if (std::ranges::count(m_Including, blueprint) > 0) path->Fail(fmt::format("'{}' holds itself", path->Text()));
        Include(node, *blueprint);
    }
    if (const auto active = description.Find("active")) node.SetActive(active->As<bool>());
    if (const auto layer = description.Find("layer")) {
        Guarded([&] { node.SetLayer(layer->As<int>()); }, [&](const std::exception& e) { layer->Fail(e.what()); });
    }
    if (const auto rect = description.Find("rect")) ReadPlacement(rect->Labelled("rect", {}), node.GetTransform());
    if (const auto components = description.Find("components")) AddComponents(node, *components, top);
    if (const auto children = description.Find("children")) AddChildren(node, *children, top);

    if (const auto overrides = description.Find("overrides")) {
        for (const ContentValue& entry : overrides->Entries()) {
            // The path is looked up from this node, and a target that does not lie within it is
            // refused. `top` is passed on unchanged, so fields in an override belong to the tree
            // of the file that writes them, not to that of the blueprint.
            const Ref<SceneNode> target = node.Find(entry.Key());
            if (!target || !target->IsWithin(node)) entry.Fail(fmt::format("there is no node '{}'", entry.Key()));
            const ContentValue changes(entry.Raw());
            changes.AllowOnly({"active", "layer", "rect", "components", "children"});
            Apply(*target, changes, top);
        }
    }
}

void TreeBuilder::Include(SceneNode& node, const ContentNode& blueprint) {
    if (const ContentNode* repeat = blueprint.Find("repeat")) repeat->Fail("a blueprint is repeated where it is used");
    m_Including.push_back(&blueprint);
    // The node serves as its own top here, so fields written in the blueprint get the blueprint's
    // root and not that of the file that includes it. The entry is popped afterwards, which lets
    // two siblings use the same blueprint.
    Apply(node, ContentValue(blueprint), node);
    m_Including.pop_back();
}

void TreeBuilder::AddComponents(SceneNode& node, const ContentValue& list, SceneNode& top) {
    // Naming a class that the node has from its blueprint changes that component instead of adding a second one.
    std::vector<Component*> inherited;
    // Collected before the loop adds anything, so a component added by this list is never taken
    // for an inherited one.
    for (const auto& component : node.Components()) inherited.push_back(component.get());

    for (const ContentValue& item : list.Items()) {
        const TaggedValue tagged = TaggedValue::From(item);
        const Type& type = TypeRegistry::Get().Require<Component>(tagged.className, item);
        if (type.Id() == typeid(Transform)) item.Fail("every node has a transform: set it under 'rect'");

        // Only the exact class matches; a component of a derived class does not count.
        const auto match = std::ranges::find_if(inherited, [&](Component* each) { return typeid(*each) == type.Id(); });
        const bool isOverride = match != inherited.end();
        Component& component = isOverride ? **match : node.AddComponent(type.CreateObject<Component>());
        const ContentValue place = item.Labelled(type.Name(), {});
        if (isOverride) {
            // Each inherited component can be matched once. If the node has one component of a
            // class and the list names that class twice, the first entry changes it and the second
            // adds another. The search below finds the component's first assignment, the one whose
            // place `Validate` reports.
            inherited.erase(match);
            // What the check finds is reported where the component was last changed.
            std::ranges::find(m_Assignments, &component, &Assignment::component)->place = place;
        }

        // Keeps the node and the top with the fields, since they are not read until `ReadFields`,
        // when the whole structure stands.
        const ContentValue fields(tagged.fields.Raw(), type.Name(), {&node, &top});
        m_Assignments.push_back({&component, &type, fields, place, isOverride});
    }
}

}  // namespace Engine
