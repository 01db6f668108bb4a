#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Destroys a node, component or asset at the end of the frame, or of the frame in which `delay` seconds of game time
/// have passed. From the moment it is due it is not started or updated any more. An object that is gone is ignored.
void Destroy(Ref<Object> object, float delay = 0);

/// The objects that wait for their destruction.
class Graveyard {
public:
    void Add(Object& object, float delay);

    /// Destroys all that is due, including whatever the last hooks doom in turn.
    void Flush();

private:
    struct Delayed {
        Ref<Object> object;
        double dueTime;
    };

    std::vector<Ref<Object>> m_Due;
    std::vector<Delayed> m_Delayed;
};

}  // namespace Engine
