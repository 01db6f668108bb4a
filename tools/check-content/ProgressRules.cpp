#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "board/sources/AutoDrop.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/RechargeableSource.h"
#include "check-content/Rules.h"
#include "economy/levels/LevelData.h"
#include "economy/levels/LevelProgressionManager.h"
#include "economy/orders/Order.h"
#include "economy/orders/OrderManager.h"
#include "events/saving/JsonSerialization.h"
#include "items/saves/InitialSave.h"

namespace ContentCheck {
namespace {

using BoardManagement::ItemInstance;
using Engine::ContentNode;
using LevelProgression::LevelData;
using LevelProgression::LevelDataCollection;
using Orders::Order;
using Orders::OrderContainer;

/// A source that recharges, or drops by itself, hands out what it drops without end.
bool GivesWithoutEnd(const ItemTemplate& item) {
    return item.HasComponent<BoardManagement::RechargeableSource>() || item.HasComponent<BoardManagement::AutoDrop>();
}

/// What a box, a chest or a hamper is sure to hand out before it is used up: its first items, and a hamper's list.
/// What it draws from its drop table cannot be counted on.
std::vector<Ref<ItemTemplate>> SureGifts(const ItemTemplate& item) {
    std::vector<Ref<ItemTemplate>> sure;
    const auto add = [&sure](const std::shared_ptr<BoardManagement::ItemInstance>& each) {
        if (each && each->Template()) sure.push_back(each->Template());
    };
    if (const auto source = item.GetComponent<BoardManagement::Source>()) {
        for (const auto& each : source->startingItems) add(each);
    }
    if (const auto box = item.GetComponent<BoardManagement::DeterministicBoxSource>()) {
        for (const auto& each : box->items) add(each);
    }
    return sure;
}

/// What a player can have by some level. What a source that recharges or drops by itself hands out comes without
/// end, and so does all that it merges into; what is only given, on the starting board, by a level-up or surely by a
/// box, comes in its numbers, and merges two into one.
class Supply {
public:
    explicit Supply(const ItemFacts& items) : m_Items(&items) {}

    void Give(const Ref<ItemTemplate>& item, int count = 1) {
        if (item) m_Given[item.Get()] += count;
    }

    /// Works out what merging and the sources make of what was given. Boxes that hand out boxes, round and round,
    /// are a breach of their own; the passes stop after as many as there are templates.
    void Settle() {
        bool grew = true;
        for (size_t pass = 0; grew && pass <= m_Items->templates.size(); ++pass) {
            grew = false;
            std::map<const ItemTemplate*, int> unpacked;
            for (const auto& [chain, levels] : m_Items->members) grew = SettleChain(levels, unpacked) || grew;
            if (unpacked != m_Unpacked) {
                m_Unpacked = std::move(unpacked);
                grew = true;
            }
        }
    }

    bool Has(const ItemTemplate& item, int count) const {
        if (m_Endless.contains(&item)) return true;
        const auto made = m_Made.find(&item);
        return made != m_Made.end() && made->second >= count;
    }

private:
    /// One pass up a chain from its first level: how many of each member can be made, and what each hands out, the
    /// boxes' sure gifts into `unpacked`. Says whether more now comes without end.
    bool SettleChain(const std::vector<Ref<ItemTemplate>>& levels, std::map<const ItemTemplate*, int>& unpacked) {
        bool grew = false;
        int made = 0;
        bool endless = false;
        for (const Ref<ItemTemplate>& member : levels) {
            endless = endless || m_Endless.contains(member.Get());
            const auto unpackedHere = m_Unpacked.find(member.Get());
            made = made / 2 + m_Given[member.Get()] + (unpackedHere != m_Unpacked.end() ? unpackedHere->second : 0);
            m_Made[member.Get()] = made;
            if (endless) grew = m_Endless.insert(member.Get()).second || grew;
            if (!endless && made == 0) continue;
            const auto drops = m_Items->drops.find(member.Get());
            if (drops == m_Items->drops.end()) continue;
            if (endless || GivesWithoutEnd(*member)) {
                for (const Ref<ItemTemplate>& drop : drops->second) grew = m_Endless.insert(drop.Get()).second || grew;
            } else {
                for (const Ref<ItemTemplate>& sure : SureGifts(*member)) unpacked[sure.Get()] += made;
            }
        }
        return grew;
    }

    const ItemFacts* m_Items;
    std::map<const ItemTemplate*, int> m_Given;
    std::map<const ItemTemplate*, int> m_Made;
    /// What the boxes that were given are sure to hand out, as of the last pass.
    std::map<const ItemTemplate*, int> m_Unpacked;
    std::set<const ItemTemplate*> m_Endless;
};

/// Everything a player can have on reaching each level: the starting board, and the rewards of every level before it.
std::vector<Supply> SupplyByLevel(const LoadedContent& content, const ItemFacts& items,
                                  const LevelDataCollection* table) {
    Supply supply(items);
    for (const Ref<BoardManagement::InitialSave>& save : content.All<BoardManagement::InitialSave>()) {
        for (const auto& cell : save->Board().cells) {
            if (cell) supply.Give(cell->Template());
        }
    }
    // Entry L is level L; the player can rise to one level above the table's last row.
    const size_t rows = table ? table->levels.size() : 0;
    std::vector<Supply> byLevel(1, supply);
    for (size_t level = 1; level <= rows + 1; ++level) {
        if (level > 1) {
            for (const auto& reward : table->levels[level - 2].itemRewards)
                supply.Give(reward ? reward->Template() : nullptr);
        }
        byLevel.push_back(supply);
        byLevel.back().Settle();
    }
    return byLevel;
}

/// The level table that goes with an order list: the one of the same name, as for new and for existing players.
const LevelDataCollection* TableFor(const LoadedContent& content, const OrderContainer& orders) {
    const std::vector<Ref<LevelDataCollection>> tables = content.All<LevelDataCollection>();
    const std::string& name = orders.Name();
    const auto same =
        std::ranges::find(tables, name, [](const Ref<LevelDataCollection>& table) { return table->Name(); });
    if (same != tables.end()) return same->Get();
    return tables.empty() ? nullptr : tables.front().Get();
}

/// One to three different templates, each one that an order may ask for and that the player can have, in the
/// numbers asked for, by the level that lets the order in.
void CheckOrder(const Order& order, const ContentNode* written, const std::vector<Supply>& supplies,
                Breaches& breaches) {
    const ContentNode* lines = FieldOf(written, "items");
    if (order.items.empty() || order.items.size() > Order::kMaxItems) {
        breaches.Add(lines ? lines : written,
                     fmt::format("an order asks for one to three templates, found {}", order.items.size()));
    }
    const int level = std::clamp(order.levelPrerequisite, 1, static_cast<int>(supplies.size()) - 1);
    std::set<const ItemTemplate*> asked;
    for (size_t k = 0; k < order.items.size(); ++k) {
        const ContentNode* line = EntryOf(lines, k);
        if (!line) line = written;
        const auto& item = order.items[k];
        if (!item || !item->itemTemplate) {
            breaches.Add(line, "an order's line names a template");
            continue;
        }
        const ItemTemplate& wanted = *item->itemTemplate;
        // A card shows one picture to a line and no count, and a line of none is ready at once.
        if (item->count != 1) {
            breaches.Add(Either(FieldOf(line, "count"), line),
                         fmt::format("an order's line asks for one item, found {} of {}", item->count, wanted.Name()));
        }
        if (!asked.insert(&wanted).second) {
            breaches.Add(line, fmt::format("an order asks for different templates, found {} twice", wanted.Name()));
        }
        if (!wanted.IsOrderable()) {
            breaches.Add(line, fmt::format("{} is a source, a collectable or a booster, which no order asks for",
                                           wanted.Name()));
        } else if (order.levelPrerequisite > static_cast<int>(supplies.size()) - 1) {
            breaches.Add(line, fmt::format("no player reaches level {}", order.levelPrerequisite));
        } else if (!supplies[static_cast<size_t>(level)].Has(wanted, 1)) {
            breaches.Add(line, fmt::format("{} cannot be had by level {}", wanted.Name(), level));
        }
    }
}

void CheckLevels(const LoadedContent& content, const LevelDataCollection& table, Breaches& breaches) {
    const ContentNode* rows = FieldOf(content.RecordOf(table), "levels");
    for (size_t row = 1; row < table.levels.size(); ++row) {
        const int64_t before = table.levels[row - 1].experienceRequirement;
        const int64_t now = table.levels[row].experienceRequirement;
        if (now > before) continue;
        const ContentNode* entry = EntryOf(rows, row);
        breaches.Add(
            FieldOf(entry, "experienceRequirement") ? FieldOf(entry, "experienceRequirement") : entry,
            fmt::format("experience requirements rise strictly, but level {} asks {} after {}", row + 1, now, before));
    }
}

/// An entry as the game reads it, whatever its spelling.
std::string Meaning(const std::shared_ptr<Order>& order) {
    if (!order) return {};
    return fmt::format("{} {} {} {}", Serialization::JsonSerialization::Serialize(*order), order->checkSpares,
                       order->loopStart, order->loopEnd);
}

std::string Meaning(const LevelData& row) {
    return Serialization::JsonSerialization::Serialize(row);
}

/// A player counts as new only during the very first launch, and every later launch reads the other list on from
/// where the first left off: the two lists must hold the same entries, one for one. Only the first difference is
/// told, as every entry after an insertion differs.
template <class Entries>
void CheckSameEntries(const LoadedContent& content, const Engine::Object& first, const Entries& firstEntries,
                      const Engine::Object& later, const Entries& laterEntries, std::string_view field,
                      std::string_view each, Breaches& breaches) {
    if (&first == &later) return;
    const ContentNode* record = content.RecordOf(later);
    const ContentNode* written = Either(FieldOf(record, field), record);
    const size_t common = std::min(firstEntries.size(), laterEntries.size());
    for (size_t k = 0; k < common; ++k) {
        if (Meaning(firstEntries[k]) == Meaning(laterEntries[k])) continue;
        breaches.Add(Either(EntryOf(written, k), written),
                     fmt::format("the {0}s of {1} and {2} are the same, one for one, but {0} {3} differs", each,
                                 content.PathOf(first), content.PathOf(later), k + 1));
        return;
    }
    if (firstEntries.size() == laterEntries.size()) return;
    breaches.Add(Either(EntryOf(written, common), written),
                 fmt::format("the {}s of {} and {} are the same, one for one, but they hold {} and {}", each,
                             content.PathOf(first), content.PathOf(later), firstEntries.size(), laterEntries.size()));
}

void CheckListsAgree(const LoadedContent& content, Breaches& breaches) {
    for (const Ref<Orders::OrderManager>& queue : content.Components<Orders::OrderManager>()) {
        const Ref<OrderContainer> first = queue->NewOrderContainer();
        const Ref<OrderContainer> later = queue->OldOrderContainer();
        if (!first || !later) continue;
        CheckSameEntries(content, *first, first->orders, *later, later->orders, "orders", "order", breaches);
    }
    for (const Ref<LevelProgression::LevelProgressionManager>& levels :
         content.Components<LevelProgression::LevelProgressionManager>()) {
        const Ref<LevelDataCollection> first = levels->NewLevelDataCollection();
        const Ref<LevelDataCollection> later = levels->OldLevelDataCollection();
        if (!first || !later) continue;
        CheckSameEntries(content, *first, first->levels, *later, later->levels, "levels", "level", breaches);
    }
}

}  // namespace

void CheckProgress(const LoadedContent& content, const ItemFacts& items, Breaches& breaches) {
    for (const Ref<LevelDataCollection>& table : content.All<LevelDataCollection>())
        CheckLevels(content, *table, breaches);
    for (const Ref<OrderContainer>& list : content.All<OrderContainer>()) {
        const std::vector<Supply> supplies = SupplyByLevel(content, items, TableFor(content, *list));
        const ContentNode* orders = FieldOf(content.RecordOf(*list), "orders");
        for (size_t k = 0; k < list->orders.size(); ++k) {
            if (list->orders[k]) CheckOrder(*list->orders[k], EntryOf(orders, k), supplies, breaches);
        }
    }
    CheckListsAgree(content, breaches);
}

}  // namespace ContentCheck
