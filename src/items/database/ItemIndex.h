#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "items/templates/ItemChain.h"
#include "items/templates/ItemTemplate.h"

namespace AssetManagement {

using BoardManagement::ItemChain;
using BoardManagement::ItemTemplate;
using Templates = std::vector<Ref<ItemTemplate>>;
using Chains = std::vector<Ref<ItemChain>>;

/// The database's lookup tables. Of several templates or chains with one id, the last in its list counts.
struct ItemIndex {
    /// Also sets `isMaxLevel` on the templates, and logs the ids that several of them share.
    ItemIndex(const Templates& templates, const Chains& chains);

    /// The chain members whose drop tables hold `item`, by ascending level.
    Templates SourcesOf(Ref<ItemTemplate> item) const;

    std::unordered_map<int, Ref<ItemTemplate>> itemsByIds;
    std::unordered_map<int, Ref<ItemChain>> chainsByIds;
    std::unordered_map<int, Ref<Sprite>> itemIconsByIds;

    std::unordered_map<Ref<ItemTemplate>, Ref<ItemChain>> chainsByItems;
    std::unordered_map<Ref<ItemChain>, Templates> itemsByChains;
    std::unordered_map<int, int> chainMaxLevels;

    std::unordered_map<Ref<ItemTemplate>, Templates> itemsOfSource;
    std::unordered_map<Ref<ItemChain>, Templates> sourcesOfChain;
    std::unordered_set<int> sourceChains;

private:
    void AddChainMember(Ref<ItemTemplate> item, Ref<ItemChain> chain);
    void AddSource(Ref<ItemTemplate> source, const BoardManagement::IDropTable& table);
    void AddListedChain(Ref<ItemChain> chain);

    /// The sources that are chain members, by ascending level.
    Templates m_Sources;
};

/// Those of equal level keep their order.
void SortByLevel(Templates& templates);

}  // namespace AssetManagement
