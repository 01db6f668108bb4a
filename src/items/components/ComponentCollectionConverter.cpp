#include "items/components/ComponentCollectionConverter.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"
#include "framework/helpers/StringExtensions.h"

namespace BoardManagement::inline Components {
namespace {

/// Takes what stands before the next comma off the front of a tag.
std::string_view TakePart(std::string_view& tag) {
    const std::string_view part = tag.substr(0, tag.find(','));
    tag.remove_prefix(part.size() < tag.size() ? part.size() + 1 : part.size());
    return StringExtensions::Trim(part);
}

/// A tag is a class's full name and its library's. Whatever follows them, such as a version, does not count.
std::shared_ptr<ItemComponent> CreateTagged(std::string_view tag) {
    std::string_view rest = tag;
    const std::string_view fullName = TakePart(rest);
    const std::string_view library = TakePart(rest);

    const Type* type = TypeRegistry::Get().Find(fullName.substr(fullName.rfind('.') + 1));
    if (type && type->IsA(typeid(ItemComponent)) && type->CanCreate()) {
        std::shared_ptr<ItemComponent> component = type->CreateShared<ItemComponent>();
        if (component->GetTypeName() == fmt::format("{}, {}", fullName, library)) return component;
    }
    throw JsonError(fmt::format("'{}' names no item component", tag));
}

}  // namespace

ComponentCollection ComponentCollectionConverter::Read(const JsonValue& array) {
    if (!array.IsArray()) throw JsonError("ComponentCollection should have StartArray token");

    ComponentCollection components;
    for (const JsonValue& object : array.Items()) {
        std::shared_ptr<ItemComponent> component = CreateTagged(object.TypeTag());
        component->Deserialize(object);
        components.Add(std::move(component));
    }
    return components;
}

void ComponentCollectionConverter::Write(JsonWriter&, const ComponentCollection&) {
    throw JsonError("ComponentCollection should not be write-converted with custom converter");
}

}  // namespace BoardManagement::inline Components
