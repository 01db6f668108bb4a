#pragma once

#include <memory>
#include <vector>

#include "board/core/BoardSlot.h"
#include "board/sources/Source.h"
#include "economy/orders/Order.h"

namespace Orders::Procedural {

using BoardManagement::BoardSlot;
using BoardManagement::Source;

/// Makes one-line orders once the designed list has run out: it estimates the energy that each kind of item costs to
/// make from the sources on the board, and asks for the kinds whose estimate lies nearest a target.
class OrderGenerator {
public:
    /// What a generated order pays.
    static constexpr int32_t kRewardGold = 30;

    /// A source that can be reached, with the energy that reaching it costs: none for one on the board.
    struct SourceEntry {
        const Source* source = nullptr;
        float baseEnergy = 0;
        /// The kind of item that carries it, so that a drop table that leads back to itself ends.
        int templateId = -1;
    };

    /// At most `maxCount` orders, best first, for none of the kinds that `ignoreOrders` ask for.
    static std::vector<std::shared_ptr<Order>> Generate(const std::vector<Ref<BoardSlot>>& slots,
                                                        const std::vector<std::shared_ptr<Order>>& ignoreOrders,
                                                        int maxCount, float energyTarget);

    /// The entry itself, then depth first the sources that its drops carry, unless the settings leave those out. A
    /// source already on the way there is passed over.
    static std::vector<SourceEntry> GetInnerSources(const SourceEntry& entry);

private:
    static void CollectInnerSources(const SourceEntry& entry, std::vector<int>& path, std::vector<SourceEntry>& out);
};

}  // namespace Orders::Procedural
