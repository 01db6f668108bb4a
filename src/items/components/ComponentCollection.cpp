/*
 * Keeps an ordered list of shared components, with edits by position, searches by identity or
 * class, and the means to combine two lists. Combining takes two steps: `NotOverriddenBy` drops
 * the components whose class the other list has, and `Append` adds a list at the end.
 */
#include "items/components/ComponentCollection.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"

namespace BoardManagement::inline Components {
namespace {

// `Set`, `Insert` and `Add` pass their component through here, since the searches by class
// dereference each element without a test.
ComponentCollection::Element NonNull(ComponentCollection::Element component) {
    if (!component) throw MissingReferenceError("A collection of components has no empty places");
    return component;
}

// The limit itself is refused. The result is signed because it is used as an iterator offset.
std::ptrdiff_t Below(size_t limit, size_t index) {
    if (index >= limit) throw std::out_of_range(fmt::format("There is no place {} among the components", index));
    return static_cast<std::ptrdiff_t>(index);
}

}  // namespace

void ComponentCollection::Describe(TypeInfo<ComponentCollection>& type) {
    type.Field("m_Components", &ComponentCollection::m_Components);
    type.Shorthand([](const ContentValue& list, ComponentCollection& out) { list.ReadInto(out.m_Components); });
}

ComponentCollection::ComponentCollection(const std::vector<Element>& components) {
    for (const Element& component : components) Add(component);
}

void ComponentCollection::Set(size_t index, Element component) {
    m_Components.at(index) = NonNull(std::move(component));
}

void ComponentCollection::Insert(size_t index, Element component) {
    // One place more than the count is allowed: among three components, index 3 appends and index
    // 4 throws. Both checks come before the list is touched.
    m_Components.insert(begin() + Below(Count() + 1, index), NonNull(std::move(component)));
}

void ComponentCollection::Add(Element component) {
    m_Components.push_back(NonNull(std::move(component)));
}

void ComponentCollection::RemoveAt(size_t index) {
    m_Components.erase(begin() + Below(Count(), index));
}

int ComponentCollection::IndexOf(const ItemComponent& component) const {
    const auto place = std::ranges::find(m_Components, &component, &Element::get);
    return place != end() ? static_cast<int>(place - begin()) : -1;
}

// Takes out the first occurrence only, so a component that was added twice stays in once.
bool ComponentCollection::Remove(const ItemComponent& component) {
    const int index = IndexOf(component);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

ComponentCollection::Element ComponentCollection::FindClass(const std::type_info& exact) const {
    // Compares the dynamic class, so a component derived from the requested class is no match,
    // unlike in `FindKind`.
    const auto match = std::ranges::find_if(
        m_Components, [&exact](const ItemComponent* each) { return typeid(*each) == exact; }, &Element::get);
    return match != end() ? *match : nullptr;
}

// `[ChainMember, Draggable]` against overrides with a ChainMember leaves `[Draggable]`. The order
// is kept, and the result shares its components with this collection.
ComponentCollection ComponentCollection::NotOverriddenBy(const ComponentCollection& overrides) const {
    ComponentCollection rest = *this;
    std::erase_if(rest.m_Components, [&overrides](const Element& each) {
        const ItemComponent& component = *each;
        return overrides.FindClass(typeid(component)) != nullptr;
    });
    return rest;
}

// The count is taken once at the start. Appending a list of two to itself therefore gives four,
// where a count read anew would grow with each addition.
void ComponentCollection::Append(const ComponentCollection& more) {
    // By position, since `more` may be this collection.
    for (size_t index = 0, count = more.Count(); index < count; ++index) Add(more[index]);
}

}  // namespace BoardManagement::inline Components
