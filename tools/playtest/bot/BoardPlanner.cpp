#include "playtest/bot/BoardPlanner.h"

#include <algorithm>
#include <map>
#include <iterator>

namespace Playtest::Bot {
namespace {

using Role = Piece::Role;

/// A kept item of the chain that an order wants is worth this many of another.
constexpr int kWishedWorth = 8;

bool IsWishedChain(const std::vector<Wish>& wishes, int chain, int belowLevel) {
    return std::ranges::any_of(
        wishes, [&](const Wish& wish) { return !wish.met && wish.chain == chain && wish.level > belowLevel; });
}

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
    int demand = 0;
    for (const Wish& wish : wishes) {
        if (!wish.met && std::ranges::find(source.drops, wish.chain) != source.drops.end()) demand += wish.count;
    }
    return demand;
}

/// Whatever an item is worth to the player who keeps it; the least is sold first.
int Worth(const Piece& piece, const std::vector<Wish>& wishes) {
    const int worth = 1 << std::clamp(piece.level - 1, 0, 20);
    return IsWishedChain(wishes, piece.chain, piece.level - 1) ? worth * kWishedWorth : worth;
}

}  // namespace

std::optional<Move> BoardPlanner::Next(const std::vector<Piece>& board, const std::vector<Wish>& wishes, Means means) {
    for (const Piece& piece : board) {
        if (piece.role == Role::Collectable && piece.CanMove()) return Move{Move::Kind::Tap, piece.slot};
    }
    if (auto merge = Merge(board, wishes, true)) return merge;
    for (const Piece& piece : board) {
        if (piece.role == Role::ClosedChest && piece.CanMove()) return Move{Move::Kind::Open, piece.slot};
    }
    if (auto boost = Boost(board, wishes)) return boost;
    if (auto merge = Merge(board, wishes, false)) return merge;
    if (auto produce = Produce(board, wishes, means)) return produce;
    if (means.freeSlots == 0) return MakeRoom(board, wishes);
    return std::nullopt;
}

std::optional<Move> BoardPlanner::Merge(const std::vector<Piece>& board, const std::vector<Wish>& wishes,
                                        bool wishedOnly) {
    std::map<int, std::vector<const Piece*>> kinds;
    for (const Piece& piece : board) {
        if (Merges(piece) && piece.CanTakeMerge()) kinds[piece.templateId].push_back(&piece);
    }

    std::optional<Move> best;
    std::pair<bool, int> bestRank;
    for (const auto& [templateId, pieces] : kinds) {
        const Piece& sample = *pieces.front();
        if (wishedOnly && !IsWishedChain(wishes, sample.chain, sample.level)) continue;
        std::vector<const Piece*> movable;
        std::ranges::copy_if(pieces, std::back_inserter(movable), &Piece::CanMove);
        const auto lockedOne = std::ranges::find_if(pieces, &Piece::locked);
        const int spare = static_cast<int>(movable.size()) - Reserved(wishes, templateId);
        const bool ontoLocked = lockedOne != pieces.end() && spare >= 1;
        if (!ontoLocked && spare < 2) continue;

        const Piece& mover = *movable[0];
        const Piece* target = ontoLocked ? *lockedOne : movable[1];
        // Onto a lock first, since it frees a cell, then the cheapest merge.
        const std::pair rank(!ontoLocked, sample.level);
        if (!best || rank < bestRank) {
            best = Move{Move::Kind::Merge, mover.slot, target->slot};
            bestRank = rank;
        }
    }
    return best;
}

std::optional<Move> BoardPlanner::Boost(const std::vector<Piece>& board, const std::vector<Wish>& wishes) {
    for (const Piece& piece : board) {
        if (!piece.CanMove()) continue;
        if (piece.role == Role::TapBooster) return Move{Move::Kind::Tap, piece.slot};

        const Piece* best = nullptr;
        for (const Piece& other : board) {
            if (&other == &piece || other.hidden || other.locked) continue;
            if (piece.role == Role::Duplicator && other.role == Role::Plain && other.level <= piece.reach &&
                IsWishedChain(wishes, other.chain, other.level - 1) && (!best || other.level > best->level)) {
                best = &other;
            }
            if (piece.role == Role::Supercharger && other.role == Role::EnergySource &&
                (!best || Demand(other, wishes) > Demand(*best, wishes))) {
                best = &other;
            }
        }
        if (best) return Move{Move::Kind::Merge, piece.slot, best->slot};
    }
    return std::nullopt;
}

std::optional<Move> BoardPlanner::Produce(const std::vector<Piece>& board, const std::vector<Wish>& wishes,
                                          Means means) {
    if (means.freeSlots == 0) return std::nullopt;
    for (const Piece& piece : board) {
        if (piece.role == Role::FreeSource && piece.active && piece.CanMove()) return Move{Move::Kind::Tap, piece.slot};
    }
    if (means.energy <= 0) return std::nullopt;

    const Piece* best = nullptr;
    for (const Piece& piece : board) {
        if (piece.role != Role::EnergySource || !piece.active || piece.locked || piece.hidden) continue;
        const auto rank = [&](const Piece& source) { return std::pair(Demand(source, wishes), source.level); };
        if (!best || rank(piece) > rank(*best)) best = &piece;
    }
    if (!best) return std::nullopt;
    return Move{Move::Kind::Tap, best->slot};
}

std::optional<Move> BoardPlanner::MakeRoom(const std::vector<Piece>& board, const std::vector<Wish>& wishes) {
    const Piece* cheapest = nullptr;
    for (const Piece& piece : board) {
        if (piece.role != Role::Plain || piece.part || !piece.CanMove()) continue;
        if (Reserved(wishes, piece.templateId) > 0) continue;
        if (!cheapest || Worth(piece, wishes) < Worth(*cheapest, wishes)) cheapest = &piece;
    }
    if (!cheapest) return std::nullopt;
    return Move{Move::Kind::Sell, cheapest->slot};
}

}  // namespace Playtest::Bot
