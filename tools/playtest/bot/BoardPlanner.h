#pragma once

#include <optional>
#include <vector>

namespace Playtest::Bot {

/// One item on the board, as a player reads it: what it is, where it stands and what a touch would do with it.
struct Piece {
    enum class Role {
        Plain,
        /// A source that costs energy for each tap.
        EnergySource,
        /// A source whose taps are free, such as an opened chest or a supply box.
        FreeSource,
        /// A chest whose countdown has not begun.
        ClosedChest,
        /// A pickup of gold, energy, experience or diamonds.
        Collectable,
        /// Used up by a tap.
        TapBooster,
        /// Dragged onto the item that it acts on.
        Duplicator,
        Supercharger,
        /// Holds the player's attention without offering anything, such as a chest on its countdown.
        Busy,
    };

    int slot = -1;
    int templateId = -1;
    int chain = -1;
    int level = 1;
    bool atTop = false;
    bool locked = false;
    bool hidden = false;
    bool bubbled = false;
    Role role = Role::Plain;
    /// Whether a tap would produce now.
    bool active = false;
    /// The chains that it produces, for a source.
    std::vector<int> drops;
    /// The highest level that a duplicator copies.
    int reach = 0;
    /// Merges up into a source, so it is never sold.
    bool part = false;

    bool CanMove() const { return !locked && !hidden && !bubbled; }
    bool CanTakeMerge() const { return !hidden && !bubbled && !atTop; }
};

/// A line of an order shown.
struct Wish {
    int templateId = -1;
    int chain = -1;
    int level = 1;
    int count = 1;
    /// The board holds enough for it already.
    bool met = false;
};

/// What the board offers besides its items.
struct Means {
    int energy = 0;
    int freeSlots = 0;
    /// The storeroom's empty cells.
    int storeCells = 0;
};

/// One gesture on the board.
struct Move {
    enum class Kind { Merge, Tap, Open, Sell, Store };

    Kind kind = Kind::Tap;
    int from = -1;
    /// The slot dropped onto, for a merge or a booster.
    int to = -1;

    bool operator==(const Move&) const = default;
};

/// Chooses the next move on the main board from what it shows and what the orders ask for, as a thoughtful player
/// would: pick up what pays, merge toward the orders, keep what they need, produce what they lack, and make room only
/// when the board is full.
class BoardPlanner {
public:
    /// Every move that helps, the best first; none when nothing does. A move that the board refuses is left for the
    /// next.
    static std::vector<Move> Moves(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means);

private:
    static void Merge(const std::vector<Piece>& board, const std::vector<Wish>& wishes, bool wishedOnly,
                      std::vector<Move>& moves);
    static void Boost(const std::vector<Piece>& board, const std::vector<Wish>& wishes, std::vector<Move>& moves);
    static void Produce(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means,
                        std::vector<Move>& moves);
    static void MakeRoom(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means,
                         std::vector<Move>& moves);
};

}  // namespace Playtest::Bot
