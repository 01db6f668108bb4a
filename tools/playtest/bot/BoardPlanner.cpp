/*
 * Ranks the gestures worth making on one snapshot of the board. Moves runs its passes in order of
 * preference, each appending to the same list, so a move's place in the list is its rank. The bot
 * makes the first one that works and then plans afresh from a new snapshot, which is why moves in
 * one list may compete for the same piece. Nothing is remembered between calls.
 */
#include "playtest/bot/BoardPlanner.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <ranges>

namespace Playtest::Bot {
namespace {

using Role = Piece::Role;

/// A kept item of the chain that an order wants is worth this many of another.
constexpr int kWishedWorth = 8;
/// Up to this worth an item is sold rather than stored.
constexpr int kCheapWorth = 4;

// The comparison is strict, so callers choose what to ask. For a wish of level 5, passing an
// item's level 5 asks whether merging it further helps (no), and passing 4 asks whether the item
// itself is still of use (yes).
bool IsWishedChain(const std::vector<Wish>& wishes, int chain, int belowLevel) {
    return std::ranges::any_of(
        wishes, [&](const Wish& wish) { return !wish.met && wish.chain == chain && wish.level > belowLevel; });
}

// Counts met wishes too, unlike IsWishedChain and Demand: the items that satisfy an order must
// stay on the board until it is delivered.
int Reserved(const std::vector<Wish>& wishes, int templateId) {
    int count = 0;
    for (const Wish& wish : wishes) {
        if (wish.templateId == templateId) count += wish.count;
    }
    return count;
}

bool Merges(const Piece& piece) {
    return piece.role == Role::Plain || piece.role == Role::EnergySource || piece.role == Role::FreeSource ||
           piece.role == Role::ClosedChest || piece.role == Role::Collectable;
}

/// How much the orders ask of a source's produce.
int Demand(const Piece& source, const std::vector<Wish>& wishes) {
    // Sums the counts of unmet wishes whatever their level. A source of chains 3 and 7 facing
    // wishes for two of chain 3 and one of chain 5 has a demand of 2.
    int demand = 0;
    for (const Wish& wish : wishes) {
        if (!wish.met && std::ranges::find(source.drops, wish.chain) != source.drops.end()) demand += wish.count;
    }
    return demand;
}

/// Whatever an item is worth to the player who keeps it; the least is sold first.
int Worth(const Piece& piece, const std::vector<Wish>& wishes) {
    // Worth doubles with each level: level 3 is worth 4, or 32 in a wished chain. The clamp keeps
    // the shift between 0 and 20, so an odd level cannot overflow it.
    const int worth = 1 << std::clamp(piece.level - 1, 0, 20);
    return IsWishedChain(wishes, piece.chain, piece.level - 1) ? worth * kWishedWorth : worth;
}

}  // namespace

std::vector<Move> BoardPlanner::Moves(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means) {
    std::vector<Move> moves;
    for (const Piece& piece : board) {
        if (piece.role == Role::Collectable && piece.CanMove()) moves.push_back({Move::Kind::Tap, piece.slot});
    }
    Merge(board, wishes, true, moves);
    for (const Piece& piece : board) {
        if (piece.role == Role::ClosedChest && piece.CanMove()) moves.push_back({Move::Kind::Open, piece.slot});
    }
    Boost(board, wishes, moves);
    // Takes exactly the kinds that the first call passed over, so no kind is merged twice in one
    // plan.
    Merge(board, wishes, false, moves);
    Produce(board, wishes, means, moves);
    if (means.freeSlots == 0) MakeRoom(board, wishes, means, moves);
    return moves;
}

void BoardPlanner::Merge(const std::vector<Piece>& board, const std::vector<Wish>& wishes, bool wishedOnly,
                         std::vector<Move>& moves) {
    std::map<int, std::vector<const Piece*>> kinds;
    // Locked pieces are gathered as well, since they can take a merge though they cannot be
    // dragged.
    for (const Piece& piece : board) {
        if (Merges(piece) && piece.CanTakeMerge()) kinds[piece.templateId].push_back(&piece);
    }

    // Onto a lock first, since it frees a cell, then the cheapest merge.
    std::vector<std::pair<std::pair<bool, int>, Move>> ranked;
    for (const auto& [templateId, pieces] : kinds) {
        const Piece& sample = *pieces.front();
        if (IsWishedChain(wishes, sample.chain, sample.level) != wishedOnly) continue;
        std::vector<const Piece*> movable;
        std::ranges::copy_if(pieces, std::back_inserter(movable), &Piece::CanMove);
        const auto lockedOne = std::ranges::find_if(pieces, &Piece::locked);
        // Only movable copies beyond those reserved may be used up. With three copies and an order
        // for two, one is spare: enough to drop onto a locked copy, too few for a pair, which
        // consumes two.
        const int spare = static_cast<int>(movable.size()) - Reserved(wishes, templateId);
        const bool ontoLocked = lockedOne != pieces.end() && spare >= 1;
        if (!ontoLocked && spare < 2) continue;
        const Piece* target = ontoLocked ? *lockedOne : movable[1];
        // `false` sorts before `true`, so a merge onto a lock at level 6 still precedes a pair at
        // level 1.
        ranked.push_back({{!ontoLocked, sample.level}, Move{Move::Kind::Merge, movable[0]->slot, target->slot}});
    }
    std::ranges::stable_sort(ranked, {}, &decltype(ranked)::value_type::first);
    for (const auto& [rank, move] : ranked) moves.push_back(move);
}

void BoardPlanner::Boost(const std::vector<Piece>& board, const std::vector<Wish>& wishes, std::vector<Move>& moves) {
    for (const Piece& piece : board) {
        if (!piece.CanMove()) continue;
        if (piece.role == Role::TapBooster) moves.push_back({Move::Kind::Tap, piece.slot});

        const Piece* best = nullptr;
        for (const Piece& other : board) {
            if (&other == &piece || other.hidden || other.locked) continue;
            // Takes the highest wished item within reach: with a reach of 4 and a wish for level
            // 5, it picks level 4 out of levels 2, 4 and 5. On a tie the earlier piece stays.
            if (piece.role == Role::Duplicator && other.role == Role::Plain && other.level <= piece.reach &&
                IsWishedChain(wishes, other.chain, other.level - 1) && (!best || other.level > best->level)) {
                best = &other;
            }
            // A source is chosen even when no order asks for its produce, because the first one
            // found needs no demand.
            if (piece.role == Role::Supercharger && other.role == Role::EnergySource &&
                (!best || Demand(other, wishes) > Demand(*best, wishes))) {
                best = &other;
            }
        }
        if (best) moves.push_back({Move::Kind::Merge, piece.slot, best->slot});
    }
}

void BoardPlanner::Produce(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means,
                           std::vector<Move>& moves) {
    if (means.freeSlots == 0) return;
    for (const Piece& piece : board) {
        if (piece.role == Role::FreeSource && piece.active && piece.CanMove()) {
            moves.push_back({Move::Kind::Tap, piece.slot});
        }
    }
    // Free sources are already listed by now, so a lack of energy rules out only the paid ones.
    if (means.energy <= 0) return;

    std::vector<const Piece*> sources;
    for (const Piece& piece : board) {
        if (piece.role == Role::EnergySource && piece.active && !piece.locked && !piece.hidden) {
            sources.push_back(&piece);
        }
    }
    // The source whose produce the orders ask for most, and of those the best.
    std::ranges::stable_sort(sources, std::greater{},
                             [&](const Piece* source) { return std::pair(Demand(*source, wishes), source->level); });
    // Sources with demand 2 at level 3, 2 at level 5 and 0 at level 9 come out as levels 5, 3, 9.
    // All are listed, so that the bot can fall back on the next when one is refused.
    for (const Piece* source : sources) moves.push_back({Move::Kind::Tap, source->slot});
}

void BoardPlanner::MakeRoom(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means,
                            std::vector<Move>& moves) {
    // What is worth little is sold; what is worth keeping waits in the storeroom while it has a cell.
    std::vector<const Piece*> spare;
    for (const Piece& piece : board) {
        const bool storable = piece.role == Role::Plain || piece.role == Role::EnergySource ||
                              piece.role == Role::Duplicator || piece.role == Role::Supercharger;
        if (storable && piece.CanMove() && Reserved(wishes, piece.templateId) == 0) spare.push_back(&piece);
    }
    std::ranges::stable_sort(spare, {}, [&](const Piece* piece) { return Worth(*piece, wishes); });
    for (const Piece* piece : spare) {
        // An unwished plain item of level 3 is worth 4 and is sold; level 4 is worth 8 and is
        // kept, as is level 1 of a wished chain.
        const bool keeps = piece->part || piece->role != Role::Plain || Worth(*piece, wishes) > kCheapWorth;
        if (!keeps) moves.push_back({Move::Kind::Sell, piece->slot});
    }
    // Goes from the most valuable down. There may be more of these moves than empty cells, since
    // the bot makes one move per plan.
    if (means.storeCells > 0) {
        // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot read a reversed view of a vector.
        for (auto piece = spare.rbegin(); piece != spare.rend(); ++piece) {
            moves.push_back({Move::Kind::Store, (*piece)->slot});
        }
    }
    // The last resort, reached when storing is impossible or refused: plain items worth keeping
    // go, cheapest first. Sources, duplicators, superchargers and parts are still not sold.
    for (const Piece* piece : spare) {
        if (piece->role == Role::Plain && !piece->part && Worth(*piece, wishes) > kCheapWorth) {
            moves.push_back({Move::Kind::Sell, piece->slot});
        }
    }
}

}  // namespace Playtest::Bot
