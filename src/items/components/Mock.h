#pragma once

#include "items/components/ItemComponent.h"

// clang-tidy 14 takes the inline namespace in the middle for one that stands apart.
namespace BoardManagement::inline Components::ComponentImplementations {  // NOLINT(modernize-concat-nested-namespaces)

/// Holds a place on a template while an author works on it. No record may hold one.
class Mock final : public ItemComponent {
public:
    std::string_view GetTypeName() const override { return "BoardManagement.Components.Mock, GameLogic"; }
    void Serialize(JsonWriter&) const override { throw JsonError(kRefusal); }
    void Deserialize(const JsonValue&) override { throw JsonError(kRefusal); }

private:
    static constexpr const char* kRefusal = "Mock component is not supposed to be serialized";
};

}  // namespace BoardManagement::inline Components::ComponentImplementations
