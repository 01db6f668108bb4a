#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class SpriteRenderer;

/// Follows which sprite renderers the cameras show. Cameras report what they show while they draw, and each drawing of
/// the screen closes a round: a renderer that no camera showed in it is no longer visible.
class RendererVisibility {
public:
    /// A camera showed it in the round under way.
    static void MarkSeen(SpriteRenderer& renderer);
    /// Tells each renderer whose visibility has changed since the last round, then begins the next.
    static void EndRound();

private:
    struct State {
        /// Those that were visible at the end of the last round.
        std::vector<Ref<SpriteRenderer>> visible;
        std::vector<Ref<SpriteRenderer>> seen;
        /// Of no meaning between rounds: it is kept for its memory.
        std::vector<Ref<SpriteRenderer>> changed;
        /// Starts above what a renderer that was never seen holds.
        uint64_t round = 1;
    };

    static State& Get();
};

}  // namespace Engine
