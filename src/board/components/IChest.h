#pragma once

namespace BoardManagement::inline Components {

/// Marks a chest among the sources. However the merge that a hover tries comes out, no shine shows behind a chest.
class IChest {
public:
    virtual ~IChest() = default;
};

}  // namespace BoardManagement::inline Components
