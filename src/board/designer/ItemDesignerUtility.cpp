/*
 * Collects the item component classes from the type registry into one sorted list that lasts for
 * the run, and filters it for the menus that add components. Both filters build the list first if
 * it is empty, while `ComponentTypes` hands it out as it stands. Two further helpers work without
 * the list: one picks a class's exposed fields, the other rewrites a type name.
 */
#include "board/designer/ItemDesignerUtility.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/content/TypeRegistry.h"
#include "engine/core/ClassName.h"
#include "engine/core/Runtime.h"

namespace BoardManagement::ItemDesigner::inline Runtime {
namespace {

struct ComponentTypeList {
    std::vector<const Type*> types;
};

std::vector<const Type*>& Types() {
    return Engine::Runtime::Get<ComponentTypeList>().types;
}

// `IsA` accepts the base class itself, so it is ruled out by its id.
bool IsComponentClass(const Type& type) {
    return type.IsA(typeid(ItemComponent)) && type.Id() != typeid(ItemComponent) && type.CanCreate() &&
           !type.GetMarks().Find<RuntimeOnlyAttribute>();
}

/// "BoardManagement.Components" of "BoardManagement.Components.Draggable".
std::string NamespaceOf(const Type& type) {
    std::string name = Engine::FullClassName(type.Id());
    // Without a dot, `rfind` gives `npos`, the largest `size_t`, and the minimum keeps the whole
    // name.
    name.resize(std::min(name.size(), name.rfind('.')));
    return name;
}

const ComponentGroupAttribute* GroupOf(const Type& type) {
    return type.GetMarks().Find<ComponentGroupAttribute>();
}

}  // namespace

const std::vector<const Type*>& ItemDesignerUtility::ComponentTypes() {
    return Types();
}

void ItemDesignerUtility::ValidateComponentTypes() {
    std::vector<const Type*>& types = Types();
    // An empty list counts as not built, so a call that finds no classes leaves the next one to
    // search again.
    if (!types.empty()) return;
    struct Entry {
        std::string space;
        std::string name;
        const Type* type;
    };
    std::vector<Entry> found;
    for (const Type* type : Engine::TypeRegistry::Get().All()) {
        if (IsComponentClass(*type)) found.push_back({NamespaceOf(*type), Engine::SimpleClassName(type->Id()), type});
    }
    std::ranges::sort(
        found, [](const Entry& a, const Entry& b) { return a.space != b.space ? a.space < b.space : a.name < b.name; });
    for (const Entry& each : found) types.push_back(each.type);
}

// Compares exact runtime classes, so a component of a derived class does not hide its base class
// from the list. Groups play no part here, unlike in the other overload.
std::vector<const Type*> ItemDesignerUtility::GetAvailableComponentTypes(const ComponentCollection& components) {
    ValidateComponentTypes();
    std::vector<const Type*> available;
    for (const Type* type : Types()) {
        const bool present = std::ranges::any_of(components, [type](const ComponentCollection::Element& each) {
            const ItemComponent& component = *each;
            return typeid(component) == type->Id();
        });
        if (!present) available.push_back(type);
    }
    return available;
}

std::vector<const Type*> ItemDesignerUtility::GetAvailableComponentTypes(std::span<const Type* const> present) {
    ValidateComponentTypes();
    std::vector<const Type*> available;
    for (const Type* type : Types()) {
        if (std::ranges::find(present, type) != present.end()) continue;
        const ComponentGroupAttribute* group = GroupOf(*type);
        // A class without a group is held back only by its own presence. If A and B share a group
        // and A is present, A is skipped above and B here.
        const bool groupTaken = group && std::ranges::any_of(present, [group](const Type* each) {
                                    const ComponentGroupAttribute* other = GroupOf(*each);
                                    return other && other->group == group->group;
                                });
        if (!groupTaken) available.push_back(type);
    }
    return available;
}

std::vector<ItemDesignerUtility::ExposedField> ItemDesignerUtility::GetExposedFields(const Type& type) {
    std::vector<ExposedField> exposed;
    for (const Engine::Field& field : type.Fields()) {
        if (const auto* shown = field.marks.Find<ShowInDesignerAttribute>()) exposed.emplace_back(&field, shown);
    }
    return exposed;
}

std::string ItemDesignerUtility::ManagedRefTypeToAsmQualified(std::string_view text) {
    const size_t first = text.find(' ');
    if (first == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("'{}' names no assembly and class", text));
    }
    const std::string_view assembly = text.substr(0, first);
    std::string_view className = text.substr(first + 1);
    // Drops whatever follows a second blank: "Game A.B extra" gives "A.B, Game". Without one,
    // `find` returns `npos` and the whole rest is kept.
    className = className.substr(0, className.find(' '));
    return fmt::format("{}, {}", className, assembly);
}

}  // namespace BoardManagement::ItemDesigner::inline Runtime
