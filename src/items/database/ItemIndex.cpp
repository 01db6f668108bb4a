/*
 * Builds the lookup tables from the authored templates and chains, all within the constructor.
 * Chain membership is recorded first, because a drop table's owner counts as a listed source only
 * if its chain is already known. Members and sources are then sorted by level, and last come the
 * per-chain results, which read those sorted lists. After construction the tables are plain data
 * for callers to read.
 */
#include "items/database/ItemIndex.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/helpers/Sequences.h"
#include "items/components/ChainMember.h"
#include "items/templates/WeightedItem.h"

namespace AssetManagement {
namespace {

int LevelOf(Ref<ItemTemplate> item) {
    return item->Level();
}

bool Holds(const Templates& templates, Ref<ItemTemplate> item) {
    return std::ranges::find(templates, item) != templates.end();
}

void LogDuplicateIds(const Templates& templates) {
    std::unordered_map<int, std::vector<std::string>> namesByIds;
    for (const Ref<ItemTemplate> item : templates) namesByIds[item->id].push_back(item->visibleName);

    for (const Ref<ItemTemplate> item : templates) {
        // Extracting the entry makes each shared id appear in the log once. With ids 5, 5, 7, the
        // first 5 takes both names and logs them, the second 5 gets an empty handle, and 7 is
        // skipped for having one name.
        const auto names = namesByIds.extract(item->id);
        if (!names || names.mapped().size() == 1) continue;
        Log::Message("Duplicate item template id: {} | {}", item->id, fmt::join(names.mapped(), " | "));
    }
}

/// The first of the members of the greatest level is the chain's top.
void FlagMaxLevel(const Templates& members) {
    const Ref<ItemTemplate> top = Helpers::MaxBy(members, LevelOf);
    for (const Ref<ItemTemplate> member : members) member->isMaxLevel = member == top;
}

/// Of several with one id, the later in the list is kept.
template <class T>
std::unordered_map<int, Ref<T>> ById(const std::vector<Ref<T>>& list) {
    // The list's own order, which a hashed table would lose.
    std::vector<std::pair<Ref<T>, int>> ids;
    ids.reserve(list.size());
    for (const Ref<T> each : list) ids.emplace_back(each, each->id);
    return Helpers::ReverseMap<decltype(ids), Ref<T>, int>(ids);
}

using Membership = std::pair<Ref<ItemTemplate>, Ref<ItemChain>>;

/// The template with its chain, or neither for a template that is no chain member.
Membership MembershipOf(Ref<ItemTemplate> item) {
    if (!item->HasComponent<BoardManagement::ChainMember>()) return {};
    return {item, item->Chain()};
}

}  // namespace

ItemIndex::ItemIndex(const Templates& templates, const Chains& chains)
    : itemsByIds(ById(templates)), chainsByIds(ById(chains)) {
    LogDuplicateIds(templates);

    std::vector<Membership> memberships;
    memberships.reserve(templates.size());
    std::ranges::transform(templates, std::back_inserter(memberships), MembershipOf);
    for (const auto& [item, chain] : Helpers::NonDefault(memberships)) AddChainMember(item, chain);

    for (const Ref<ItemTemplate> item : templates) {
        // This needs the finished membership table, so it cannot be merged into the loop above.
        if (const auto table = item->GetComponent<BoardManagement::IDropTable>()) AddSource(item, *table);
        if (const auto icon = item->GetComponent<BoardManagement::IItemIcon>())
            itemIconsByIds[item->id] = icon->GetIcon();
    }

    // Sorting must precede `AddListedChain`, which filters this list through `SourcesOf` and takes
    // a chain's last member for its highest.
    SortByLevel(m_Sources);
    for (auto& [chain, members] : itemsByChains) {
        SortByLevel(members);
        FlagMaxLevel(members);
    }
    for (const Ref<ItemChain> chain : chains) AddListedChain(chain);
}

Templates ItemIndex::SourcesOf(Ref<ItemTemplate> item) const {
    Templates sources = m_Sources;
    // `at` finds an entry for every source, since `AddSource` fills `itemsOfSource` before it
    // appends to `m_Sources`. Erasing keeps the order, so the result stays sorted.
    std::erase_if(sources, [&](Ref<ItemTemplate> source) { return !Holds(itemsOfSource.at(source), item); });
    return sources;
}

void ItemIndex::AddChainMember(Ref<ItemTemplate> item, Ref<ItemChain> chain) {
    chainsByItems[item] = chain;
    itemsByChains[chain].push_back(item);
}

void ItemIndex::AddSource(Ref<ItemTemplate> source, const BoardManagement::IDropTable& table) {
    // A template outside any chain gets its entry here too, although the check below keeps it out
    // of `m_Sources`.
    Templates& drops = itemsOfSource[source] = {};
    for (const BoardManagement::WeightedItem& entry : table.DropTable()) drops.push_back(entry.item->Template());

    if (!chainsByItems.contains(source)) return;
    m_Sources.push_back(source);
    // This is the chain that the source itself belongs to, not the chain of what it drops.
    sourceChains.insert(source->Chain()->id);
}

void ItemIndex::AddListedChain(Ref<ItemChain> chain) {
    constexpr int kLevelOfEmptyChain = -1;
    // The subscript adds an empty list for a listed chain that no template names, so a later
    // lookup finds an empty list instead of nothing.
    const Templates& members = itemsByChains[chain];
    chainMaxLevels[chain->id] = members.empty() ? kLevelOfEmptyChain : members.back()->Level();

    Templates& sources = sourcesOfChain[chain];
    for (const Ref<ItemTemplate> member : members) {
        for (const Ref<ItemTemplate> source : SourcesOf(member)) {
            // Sources come in the order of the members they serve, without repeats: if level 1
            // drops from A and B, and level 2 from B and C, the list is A, B, C.
            if (!Holds(sources, source)) sources.push_back(source);
        }
    }
}

void SortByLevel(Templates& templates) {
    std::ranges::stable_sort(templates, {}, LevelOf);
}

}  // namespace AssetManagement
