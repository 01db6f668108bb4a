#pragma once

#include "events/Namespaces.h"

namespace BoardManagement::inline Components {

/// A mark on a source whose spawns cost no energy until it runs empty. The source takes it off then.
class ISuperChargedEffect {
public:
    virtual ~ISuperChargedEffect() = default;
};

}  // namespace BoardManagement::inline Components
