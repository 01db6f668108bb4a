/*
 * Keeps one refresh action in run-wide storage and hands it out by reference, to be set or raised
 * alike.
 */
#include "board/designer/ItemDesignerEvents.h"

#include "engine/core/Runtime.h"

namespace BoardManagement::ItemDesigner::inline Runtime {
namespace {

struct Notifications {
    Action itemTreeNeedsRefresh;
};

}  // namespace

Action& ItemDesignerEvents::ItemTreeNeedsRefresh() {
    return Engine::Runtime::Get<Notifications>().itemTreeNeedsRefresh;
}

}  // namespace BoardManagement::ItemDesigner::inline Runtime
