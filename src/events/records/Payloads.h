#pragma once

#include "events/Namespaces.h"

// What records carry of the engine and of the layers above. They only hold these, so a name is enough.

namespace Engine {
class Sprite;
class Texture;
class Transform;
struct PointerEvent;
}  // namespace Engine

namespace BoardManagement {
class GraphicLayer;
class ItemContainer;
class ItemTemplate;
struct SlotAction;

inline namespace Components {
class ICollectable;
}

inline namespace Core {
class BoardSlot;
class ItemInstance;
}  // namespace Core
}  // namespace BoardManagement

namespace Orders {
class Order;
}

namespace Rooms::inline Core {
class RoomItemBlock;
}
