/*
 * Checks the order in which the planner proposes moves for a given board, the wishes of the orders
 * and the means at hand. Small builders make pieces and wishes, and BoardPlanner::Moves turns them
 * into a ranked list. Some tests compare only the front of that list through First, others the
 * whole of it, since a later entry matters once the earlier ones are gone. The boards are kept
 * small so that each expectation hangs on a single rule.
 */
#include <gmock/gmock.h>

#include "playtest/bot/BoardPlanner.h"

namespace Playtest::Bot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Role = Piece::Role;
using Kind = Move::Kind;

constexpr int kCoffee = 1;
constexpr int kTea = 3;
constexpr int kMachines = 21;

/// An item of the coffee or tea chain, whose templates are numbered chain * 100 + level.
Piece Item(int slot, int chain, int level) {
    return {.slot = slot, .templateId = chain * 100 + level, .chain = chain, .level = level};
}
Piece Locked(Piece piece) {
    piece.locked = true;
    return piece;
}
// The drops are chain numbers, not template ids. The piece is active from the start, so whether it
// is tapped depends on its role, the wishes and the means.
Piece Source(int slot, int level, std::vector<int> drops, Role role = Role::EnergySource) {
    Piece piece = Item(slot, kMachines, level);
    piece.role = role;
    piece.active = true;
    piece.drops = std::move(drops);
    return piece;
}
// A met wish already has its piece on the board, which the planner must then keep; an unmet one
// tells it what to work toward.
Wish Wants(int chain, int level, bool met = false) {
    return {.templateId = chain * 100 + level, .chain = chain, .level = level, .met = met};
}

// The means are energy, free cells on the board and, where given, free cells in the storeroom. The
// default has energy for a tap and room for what it yields. An empty list becomes nullopt, meaning
// that there is nothing to do.
std::optional<Move> First(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means = {1, 5}) {
    const std::vector<Move> moves = BoardPlanner::Moves(board, wishes, means);
    return moves.empty() ? std::nullopt : std::optional(moves.front());
}

TEST(BoardPlannerTest, ThePickupComesFirstThenTheMergesTowardTheOrdersThenTheRest) {
    Piece coin = Item(9, 40, 1);
    coin.role = Role::Collectable;
    const std::vector<Piece> board = {Item(1, kTea, 1), Item(2, kTea, 1), Item(3, kCoffee, 2), Item(4, kCoffee, 2),
                                      coin};
    EXPECT_EQ(First(board, {Wants(kCoffee, 3)}), (Move{Kind::Tap, 9}));

    // Leaves off the coin, which is last, and takes away the energy, so that merges alone remain.
    const std::vector<Move> moves = BoardPlanner::Moves({board.begin(), board.end() - 1}, {Wants(kCoffee, 3)}, {0, 5});
    EXPECT_THAT(moves, ElementsAre(Move{Kind::Merge, 3, 4}, Move{Kind::Merge, 1, 2}))
        << "the coffee that the order wants before the tea that nobody does";
}

TEST(BoardPlannerTest, WhatAnOrderAsksForIsKeptAndOnlyTheSparesMerge) {
    // With two sacks and one reserved, the single spare has no partner, even though a level 4 is
    // wanted. A third sack makes a pair of spares. In the locked case the free piece is moved onto
    // the locked one, from slot 1 to slot 5, ahead of the ordinary pair on 2 and 3.
    const struct {
        const char* what;
        std::vector<Piece> board;
        std::vector<Wish> wishes;
        std::optional<Move> first;
    } cases[] = {
        {"the one sack that an order takes stays",
         {Item(1, kCoffee, 2), Item(2, kCoffee, 2)},
         {Wants(kCoffee, 2, true), Wants(kCoffee, 4)},
         std::nullopt},
        {"two spares beside it merge",
         {Item(1, kCoffee, 2), Item(2, kCoffee, 2), Item(3, kCoffee, 2)},
         {Wants(kCoffee, 2, true), Wants(kCoffee, 4)},
         Move{Kind::Merge, 1, 2}},
        {"a spare frees a locked one",
         {Item(1, kCoffee, 2), Locked(Item(5, kCoffee, 2)), Item(2, kCoffee, 1), Item(3, kCoffee, 1)},
         {},
         Move{Kind::Merge, 1, 5}},
        {"a locked pair cannot merge", {Locked(Item(1, kCoffee, 2)), Locked(Item(2, kCoffee, 2))}, {}, std::nullopt},
        {"nor can the top of a chain",
         {[] {
              // The flag rules out the merge; the pair is otherwise equal and unlocked.
              Piece top = Item(1, kCoffee, 11);
              top.atTop = true;
              return top;
          }(),
          [] {
              Piece top = Item(2, kCoffee, 11);
              top.atTop = true;
              return top;
          }()},
         {},
         std::nullopt},
    };
    for (const auto& each : cases) EXPECT_EQ(First(each.board, each.wishes, {0, 5}), each.first) << each.what;
}

TEST(BoardPlannerTest, TheSourceOfWhatTheOrdersLackIsTappedWhileThereIsEnergyAndRoom) {
    // The coffee machine has the higher level, 5 against 3, so choosing slot 2 shows that what is
    // lacking outweighs the level.
    const std::vector<Piece> board = {Source(1, 5, {kCoffee}), Source(2, 3, {kTea})};
    EXPECT_EQ(First(board, {Wants(kTea, 4)}), (Move{Kind::Tap, 2})) << "tea is wanted, however good the machine";
    EXPECT_EQ(First(board, {Wants(kTea, 4, true)}), (Move{Kind::Tap, 1})) << "with nothing lacking, the best source";
    EXPECT_EQ(First(board, {Wants(kTea, 4)}, {0, 5}), std::nullopt) << "no energy";
    EXPECT_EQ(First(board, {Wants(kTea, 4)}, {1, 0}), std::nullopt) << "no room, and nothing to sell";

    // The coffee source would suit the wish but needs energy, and there is none. The chest drops
    // only machines and is still tapped.
    const std::vector<Piece> withChest = {Source(1, 5, {kCoffee}), Source(3, 1, {kMachines}, Role::FreeSource)};
    EXPECT_EQ(First(withChest, {Wants(kCoffee, 4)}, {0, 5}), (Move{Kind::Tap, 3})) << "an opened chest costs nothing";
}

TEST(BoardPlannerTest, AFullBoardSellsWhatIsWorthLittleAndStoresWhatIsWorthKeeping) {
    Piece grinder = Item(4, kMachines, 1);
    grinder.part = true;
    // No two pieces are alike and none is a source, so neither merges nor taps can appear among
    // the moves.
    const std::vector<Piece> board = {Item(1, kCoffee, 3), Item(2, kTea, 4),   Item(3, kTea, 1), grinder,
                                      Item(6, kCoffee, 6), Item(7, kCoffee, 1)};
    const std::vector<Wish> wishes = {Wants(kCoffee, 3, true), Wants(kTea, 5)};
    // Slot 1 is reserved for the met wish and slot 4 is a part. Of the rest the two level 1 pieces
    // go first, the unwanted coffee before the tea. Tea 4 goes last, even after coffee 6, because
    // it leads to the wanted tea 5.
    EXPECT_THAT(BoardPlanner::Moves(board, wishes, {1, 0, 0}),
                ElementsAre(Move{Kind::Sell, 7}, Move{Kind::Sell, 3}, Move{Kind::Sell, 6}, Move{Kind::Sell, 2}))
        << "never the part, nor the coffee that an order takes; the tea that the orders need as late as can be";

    // One storeroom cell is free, yet two Store moves are expected: the list ranks alternatives
    // and is not a series to be carried out in full. The piece that would be sold last is now the
    // first to be stored.
    const std::vector<Move> moves = BoardPlanner::Moves(board, wishes, {1, 0, 1});
    // Stops the test here if the list is shorter, since begin() + 3 would otherwise run past its
    // end.
    ASSERT_GE(moves.size(), 3U);
    EXPECT_THAT(std::vector(moves.begin(), moves.begin() + 3),
                ElementsAre(Move{Kind::Sell, 7}, Move{Kind::Store, 2}, Move{Kind::Store, 6}))
        << "with a cell free, the dearest waits in the storeroom instead";

    EXPECT_THAT(BoardPlanner::Moves(board, {}, {1, 1, 1}), IsEmpty()) << "room left: nothing goes";
}

}  // namespace
}  // namespace Playtest::Bot
