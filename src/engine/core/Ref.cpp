/*
 * Throws the error for a `Ref` followed without a live object, worded to tell a destroyed object
 * from a reference that was never set.
 */
#include "engine/core/Ref.h"

#include "engine/core/ClassName.h"
#include "engine/core/Errors.h"

namespace Engine::Detail {

void ThrowMissingReference(const std::type_info& type, bool wasDestroyed) {
    throw MissingReferenceError(wasDestroyed ? fmt::format("The {} has been destroyed", SimpleClassName(type))
                                             : fmt::format("The reference to a {} is empty", SimpleClassName(type)));
}

}  // namespace Engine::Detail
