#pragma once

#include <memory>

#include "events/records/Payloads.h"
#include "framework/variables/VariableKinds.h"

namespace BoardManagement::inline Components {

/// What the tapped sources share beyond the spawn itself: the energy that pays for it, and the end of one that is used
/// up.
class SourceSupport {
public:
    /// Whether energy costs nothing at the moment.
    static bool HasInfiniteEnergy();
    static IntVariable& Energy();
    /// Reports the used-up source and takes it off the board.
    static void UseUp(const std::shared_ptr<ItemInstance>& item);
};

}  // namespace BoardManagement::inline Components
