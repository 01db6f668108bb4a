#pragma once

#include "engine/scene/SceneBehaviour.h"

namespace Engine {

/// Feeds the player's input to the interface, which gets none unless a dispatcher is enabled. Several may exist, as
/// while one scene hands over to the next; a gesture outlasts the change from one to another.
class InputDispatcher final : public SceneBehaviour {
public:
    /// The one that has been enabled the longest, or none.
    static Ref<InputDispatcher> Current();

    /// Delivers this frame's input events in the order they happened.
    static void Dispatch();

    /// Whether the pointer is down on a graphic, or was when it lifted in this frame.
    static bool IsPointerOverElement();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
