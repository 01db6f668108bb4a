/*
 * Resolves a component's owner and raises errors that name the component's dynamic class.
 */
#include "items/components/ItemComponent.h"

#include <fmt/format.h>

#include "engine/core/ClassName.h"
#include "engine/core/Errors.h"

namespace BoardManagement::inline Components {

std::shared_ptr<ItemInstance> ItemComponent::Item() const {
    // The reference is weak, so this fails after the item's destruction as well as when none was
    // set.
    if (std::shared_ptr<ItemInstance> item = m_ItemInstance.lock()) return item;
    throw MissingReferenceError(fmt::format("The {} belongs to no item", SimpleClassName(typeid(*this))));
}

void ItemComponent::ThrowIsNo(const std::type_info& wanted) const {
    throw InvalidCastError(fmt::format("A {} is no {}", SimpleClassName(typeid(*this)), SimpleClassName(wanted)));
}

}  // namespace BoardManagement::inline Components
