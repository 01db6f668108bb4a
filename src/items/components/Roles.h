#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "events/accessors/ResourceType.h"
#include "events/records/Payloads.h"

// What the layers below the board need to know of its components. A component takes on a role by deriving from it
// beside `ItemComponent`, and `GetComponent<Role>()` finds it.

namespace BoardManagement {
struct WeightedItem;
}

namespace BoardManagement::inline Components {

/// Produces other items, by chance or from a fixed list.
class IItemSource {
public:
    virtual ~IItemSource() = default;

    /// Whether it can produce now. Its slot shows the producer's colour only while it can.
    virtual bool IsActive() const { return true; }
};

/// A source that chooses what it produces by weight.
class IDropTable : public IItemSource {
public:
    virtual const std::vector<WeightedItem>& DropTable() const = 0;
};

/// Gives the item its picture.
class IItemIcon {
public:
    virtual ~IItemIcon() = default;

    virtual Ref<Sprite> GetIcon() const = 0;
};

/// Pays out a resource when it is used up.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    virtual ResourceType GetResourceType() const = 0;
};

/// Covers the item with a box.
class IHidden {
public:
    virtual ~IHidden() = default;
};

/// Holds the item in place until another is merged onto it.
class ILocked {
public:
    virtual ~ILocked() = default;
};

/// A booster whose template no order may ask for: the duplicator, the supercharger and the time skipper.
class IUnorderableBooster {
public:
    virtual ~IUnorderableBooster() = default;
};

}  // namespace BoardManagement::inline Components
