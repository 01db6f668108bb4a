#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/core/BoardSlot.h"
#include "engine/scene/SceneNode.h"
#include "playtest/bot/BoardPlanner.h"

namespace Playtest::Bot {

/// What a player reads off the screen: the board's items, what the orders still lack, the balances on the resource
/// bar, the hand of a hint and which screen is up. It changes nothing.
class Sight {
public:
    /// Each piece's `slot` is its place in `Slots()`.
    static std::vector<Piece> Board();
    static const std::vector<Engine::Ref<BoardManagement::BoardSlot>>& Slots();
    static int FreeSlots();

    /// The lines of the orders shown.
    static std::vector<Wish> Wishes();
    /// The deliver buttons of the orders that can be served now.
    static std::vector<Engine::Ref<Engine::SceneNode>> Deliveries();
    /// How many orders are shown.
    static int OrderCount();

    /// The named number that the resource bar shows, such as `Gold` or `Energy`.
    static int Balance(std::string_view variable);

    /// Where the fingertip of a hint's hand points, while it shows.
    static std::optional<Engine::Vec2> Hand();

    /// A node by its path from its scene's name, if it is there.
    static Engine::Ref<Engine::SceneNode> Find(std::string_view path);
    static bool IsShown(std::string_view path);
    static bool CanTouch(Engine::SceneNode& node);
    static bool CanTouch(std::string_view path);
};

}  // namespace Playtest::Bot
