#pragma once

#include "items/components/ComponentCollection.h"

namespace BoardManagement::inline Components {

/// Reads the components of an item's record. Each is made by the class that its tag names, so a class has only to be
/// in the `TypeRegistry` to be read.
class ComponentCollectionConverter {
public:
    /// Throws `JsonError`.
    static ComponentCollection Read(const JsonValue& array);
    /// Always throws `JsonError`: the item writes its components itself.
    [[noreturn]] static void Write(JsonWriter& writer, const ComponentCollection& components);
};

}  // namespace BoardManagement::inline Components
