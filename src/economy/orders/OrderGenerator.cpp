/*
 * Turns the sources on the board into orders for the items they can lead to. Generate collects the
 * sources, with those hidden in their drops, and estimates what each item of a dropped item's
 * chain costs to make. It keeps one estimate per kind, sorts the kinds by their distance from the
 * target and wraps the nearest in orders. No state is kept between calls: the result depends on
 * the slots, the orders to avoid, the target, the item database and one global setting.
 */
#include "economy/orders/OrderGenerator.h"

#include <algorithm>
#include <cmath>

#include "events/settings/GlobalSettings.h"
#include "framework/helpers/Sequences.h"
#include "items/database/RuntimeDatabase.h"

namespace Orders::Procedural {
namespace {

using AssetManagement::RuntimeDatabase;
using AssetManagement::Templates;
using BoardManagement::ICollectable;
using BoardManagement::ItemChain;

struct Candidate {
    Ref<ItemTemplate> itemTemplate;
    float estimate = 0;
};

// Lines that are null or have no template are passed over, but the orders themselves must not be
// null.
bool IsAskedFor(const std::vector<std::shared_ptr<Order>>& orders, int templateId) {
    return std::ranges::any_of(orders, [templateId](const std::shared_ptr<Order>& order) {
        return std::ranges::any_of(order->items, [templateId](const std::shared_ptr<OrderItem>& item) {
            return item && item->itemTemplate && item->itemTemplate->id == templateId;
        });
    });
}

/// NaN last, and equal to NaN, so that a target that is no number leaves the order of first appearance.
bool IsNearer(float distance, float other) {
    // A plain comparison with NaN is false both ways, which would make NaN equal to every distance
    // and break the ordering that the sort needs.
    return !std::isnan(distance) && (std::isnan(other) || distance < other);
}

using SourceEntry = OrderGenerator::SourceEntry;

/// What stands on each slot, or none.
std::vector<std::shared_ptr<ItemInstance>> ItemsOn(const std::vector<Ref<BoardSlot>>& slots) {
    std::vector<std::shared_ptr<ItemInstance>> items;
    items.reserve(slots.size());
    for (const Ref<BoardSlot>& slot : slots) items.push_back(slot ? slot->GetItem() : nullptr);
    return items;
}

/// The sources on the board, each followed by those that its drops carry.
std::vector<SourceEntry> SourcesOn(const std::vector<Ref<BoardSlot>>& slots) {
    std::vector<SourceEntry> entries;
    for (const auto& item : Helpers::NonNull(ItemsOn(slots))) {
        const auto source = item->GetComponent<Source>();
        if (!source) continue;
        // An item without a template gets -1 and still counts as a source on the board.
        const int id = item->Template() ? item->Template()->id : -1;
        std::ranges::move(OrderGenerator::GetInnerSources({source.get(), 0, id}), std::back_inserter(entries));
    }
    return entries;
}

/// A level of a dropped item's chain that an order may ask for: the dropped one or above, no source and nothing to
/// collect, and not yet asked for.
bool MayAskFor(const Ref<ItemTemplate>& member, int droppedLevel,
               const std::vector<std::shared_ptr<Order>>& ignoreOrders) {
    return member->Level() >= droppedLevel && !member->HasComponent<Source>() &&
           !member->HasComponent<ICollectable>() && !IsAskedFor(ignoreOrders, member->id);
}

/// Adds the estimate to those of its kind, the kinds in order of first appearance.
void Consider(std::vector<std::vector<Candidate>>& kinds, const Ref<ItemTemplate>& member, float estimate) {
    // Reading the front is sound because a kind is only ever created together with its first
    // estimate.
    const auto known = std::ranges::find_if(
        kinds, [&member](const std::vector<Candidate>& kind) { return kind.front().itemTemplate == member; });
    if (known == kinds.end()) {
        kinds.push_back({{member, estimate}});
    } else {
        known->push_back({member, estimate});
    }
}

/// One per kind, in order of first appearance, each with its largest estimate.
std::vector<Candidate> CandidatesFrom(const std::vector<SourceEntry>& entries,
                                      const std::vector<std::shared_ptr<Order>>& ignoreOrders) {
    RuntimeDatabase& database = *RuntimeDatabase::Instance();
    std::vector<std::vector<Candidate>> kinds;
    for (const SourceEntry& entry : entries) {
        for (const auto& drop : entry.source->items) {
            const Ref<ItemTemplate> dropped = drop.item ? drop.item->Template() : nullptr;
            const Ref<ItemChain> chain = dropped ? database.GetChainOfItem(dropped) : nullptr;
            const Templates* members = chain ? database.GetItemsOfChain(chain) : nullptr;
            if (!members) continue;
            const int droppedLevel = dropped->Level();
            // The rarer the drop, the dearer it is: a weight of 0.25 costs 4, a weight of 0.5
            // costs 2.
            const float perDrop = 1 / drop.weight;
            for (const Ref<ItemTemplate>& member : *members) {
                if (!MayAskFor(member, droppedLevel, ignoreOrders)) continue;
                // The cost doubles with each level above the dropped one. With a base energy of 2
                // and a weight of 0.25, an item two levels up is estimated at 2 + 4 * 4 = 18.
                Consider(kinds, member, entry.baseEnergy + std::ldexp(1.0F, member->Level() - droppedLevel) * perDrop);
            }
        }
    }
    std::vector<Candidate> candidates;
    candidates.reserve(kinds.size());
    // Despite its name, the first of the largest estimates.
    for (const auto& kind : kinds) candidates.push_back(Helpers::MinBy(kind, &Candidate::estimate));
    return candidates;
}

/// A one-line order for the item.
std::shared_ptr<Order> OrderFor(const Ref<ItemTemplate>& item) {
    auto line = std::make_shared<OrderItem>();
    line->itemTemplate = item;
    line->m_TemplateId = item->id;
    auto order = std::make_shared<Order>();
    // The count stays at its default, so a generated order asks for a single item.
    order->items.push_back(std::move(line));
    order->rewardGold = OrderGenerator::kRewardGold;
    return order;
}

}  // namespace

std::vector<OrderGenerator::SourceEntry> OrderGenerator::GetInnerSources(const SourceEntry& entry) {
    std::vector<SourceEntry> out;
    std::vector<int> path;
    CollectInnerSources(entry, path, out);
    return out;
}

void OrderGenerator::CollectInnerSources(const SourceEntry& entry, std::vector<int>& path,
                                         std::vector<SourceEntry>& out) {
    // Added before the setting is looked at, so the entry itself is in the result even when inner
    // sources are left out.
    out.push_back(entry);
    if (!GlobalSettings::Get().UseInnerSourcesForOrderGeneration) return;
    // The path holds only the kinds between the start and this entry, and is unwound at the end. A
    // source reached by two separate branches is therefore listed twice, each time with its own
    // energy.
    path.push_back(entry.templateId);
    for (const auto& drop : entry.source->items) {
        const Ref<ItemTemplate> dropped = drop.item ? drop.item->Template() : nullptr;
        const auto inner = dropped ? dropped->GetComponent<Source>() : nullptr;
        if (!inner || std::ranges::find(path, dropped->id) != path.end()) continue;
        // Energy adds up along the way: a source dropped with weight 0.5, and in it another with
        // weight 0.25, give the inner one a base of 2 + 4 = 6.
        CollectInnerSources({inner.get(), entry.baseEnergy + 1 / drop.weight, dropped->id}, path, out);
    }
    path.pop_back();
}

std::vector<std::shared_ptr<Order>> OrderGenerator::Generate(const std::vector<Ref<BoardSlot>>& slots,
                                                             const std::vector<std::shared_ptr<Order>>& ignoreOrders,
                                                             int maxCount, float energyTarget) {
    std::vector<Candidate> candidates = CandidatesFrom(SourcesOn(slots), ignoreOrders);
    // The sort must be stable: with a target of 10, estimates of 8 and 12 lie equally near, and
    // the kind that appeared first on the board stays ahead.
    std::ranges::stable_sort(candidates, [energyTarget](const Candidate& a, const Candidate& b) {
        return IsNearer(std::abs(a.estimate - energyTarget), std::abs(b.estimate - energyTarget));
    });

    std::vector<std::shared_ptr<Order>> orders;
    for (const Candidate& candidate : Helpers::TakeSafe(candidates, maxCount)) {
        orders.push_back(OrderFor(candidate.itemTemplate));
    }
    return orders;
}

}  // namespace Orders::Procedural
