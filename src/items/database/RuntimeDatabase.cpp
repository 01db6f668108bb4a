/*
 * Keeps the authored lists of templates and chains and answers questions about them from an index
 * that is built once. Validation rejects empty entries and merges the folders' assets into the
 * lists; creation then builds the index, unless a lookup has already done so. Lookups go through
 * the same accessor, so they work before creation as well. Since the index is not rebuilt, the
 * lists have to be complete before the first lookup.
 */
#include "items/database/RuntimeDatabase.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "items/components/ChainMember.h"
#include "items/instance/ItemInstance.h"

namespace AssetManagement {
namespace {

using BoardManagement::ChainMember;

// Gives a pointer into the map itself, or null for an unknown key, so that a caller can tell a
// missing entry from an empty list.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry != map.end() ? &entry->second : nullptr;
}

[[noreturn]] void ThrowUnknown(std::string_view what, int key) {
    throw std::out_of_range(fmt::format("The database has no {} {}", what, key));
}

// For lookups where a missing id is an error: `what` and the id go into the exception's text.
template <class Value>
Value Require(const std::unordered_map<int, Value>& map, std::string_view what, int id) {
    const Value* value = Find(map, id);
    if (!value) ThrowUnknown(what, id);
    return *value;
}

/// Says whether the folder has any T at all.
template <class T>
bool AddFromFolder(std::vector<Ref<T>>& list, const std::string& folder) {
    const std::vector<Ref<T>> found = Resources::LoadAll<T>(folder);
    for (const Ref<T> asset : found) {
        // Assets are compared by identity, so two different assets that share an id both enter the
        // list.
        if (std::ranges::find(list, asset) == list.end()) list.push_back(asset);
    }
    // Tests what was found, not what was added: a folder whose assets are all listed already still
    // counts as filled.
    return !found.empty();
}

}  // namespace

// Ties each field's name to its member. The three lists go by names without the `m_` prefix, and
// the first error in `OnValidate` uses those names.
void RuntimeDatabase::Describe(TypeInfo<RuntimeDatabase>& type) {
    type.Field("m_NullSprite", &RuntimeDatabase::m_NullSprite);
    type.Field("m_GoldSprite", &RuntimeDatabase::m_GoldSprite);
    type.Field("m_DiamondSprite", &RuntimeDatabase::m_DiamondSprite);
    type.Field("m_FreeSprite", &RuntimeDatabase::m_FreeSprite);
    type.Field("m_RewardedSprite", &RuntimeDatabase::m_RewardedSprite);
    type.Field("m_BubbleSprite", &RuntimeDatabase::m_BubbleSprite);
    type.Field("m_EnergySprite", &RuntimeDatabase::m_EnergySprite);
    type.Field("m_ExperienceSprite", &RuntimeDatabase::m_ExperienceSprite);
    type.Field("m_TimerSprite", &RuntimeDatabase::m_TimerSprite);
    type.Field("m_OpenChestIcon", &RuntimeDatabase::m_OpenChestIcon);
    type.Field("m_TrashIcon", &RuntimeDatabase::m_TrashIcon);
    type.Field("m_ShineIcon", &RuntimeDatabase::m_ShineIcon);
    type.Field("m_LockedItemMaterial", &RuntimeDatabase::m_LockedItemMaterial);
    type.Field("m_FillRevealMaterial", &RuntimeDatabase::m_FillRevealMaterial);
    type.Field("m_UIFastMaterial", &RuntimeDatabase::m_UIFastMaterial);
    type.Field("m_UIWiggleMaterial", &RuntimeDatabase::m_UIWiggleMaterial);
    type.Field("m_UIRotate2RadPerSecMaterial", &RuntimeDatabase::m_UIRotate2RadPerSecMaterial);
    type.Field("itemTemplates", &RuntimeDatabase::m_ItemTemplates);
    type.Field("itemChains", &RuntimeDatabase::m_ItemChains);
    type.Field("folders", &RuntimeDatabase::m_Folders);
}

void RuntimeDatabase::OnValidate() {
    const auto isEmpty = [](const auto& entry) { return !entry; };
    // The index dereferences every entry while it is built, so an empty one has to be stopped
    // here.
    if (std::ranges::any_of(m_ItemTemplates, isEmpty) || std::ranges::any_of(m_ItemChains, isEmpty)) {
        throw std::invalid_argument("an entry of itemTemplates or itemChains is empty");
    }
    for (const std::string& folder : m_Folders) {
        const bool hasTemplates = AddFromFolder(m_ItemTemplates, folder);
        const bool hasChains = AddFromFolder(m_ItemChains, folder);
        // Either kind is enough, so a folder that holds only chains passes.
        if (!hasTemplates && !hasChains) throw std::invalid_argument(fmt::format("there are no items in '{}'", folder));
    }
}

void RuntimeDatabase::OnCreate() {
    // The index is prepared early only if `SetupInstance` reports success; otherwise it waits for
    // a first lookup.
    if (SetupInstance(true)) Index();
}

const ItemIndex& RuntimeDatabase::Index() {
    // The index is emplaced once and never replaced here, so the pointers that lookups return into
    // its tables outlive the call.
    if (!m_Index) m_Index.emplace(m_ItemTemplates, m_ItemChains);
    return *m_Index;
}

const Templates& RuntimeDatabase::GetItemTemplates() {
    // Whoever holds a template may ask it for `isMaxLevel`.
    Index();
    return m_ItemTemplates;
}

Ref<ItemTemplate> RuntimeDatabase::GetItemTemplate(int id) {
    return Require(Index().itemsByIds, "item template", id);
}

Ref<ItemTemplate> RuntimeDatabase::FindItemTemplate(int id) {
    const Ref<ItemTemplate>* item = Find(Index().itemsByIds, id);
    return item ? *item : nullptr;
}

Ref<ItemChain> RuntimeDatabase::GetItemChain(int id) {
    return Require(Index().chainsByIds, "item chain", id);
}

const Templates* RuntimeDatabase::GetItemsOfChain(Ref<ItemChain> chain) {
    // A listed chain without members gives an empty list, not null.
    return Find(Index().itemsByChains, chain);
}

Ref<ItemChain> RuntimeDatabase::GetChainOfItem(Ref<ItemTemplate> item) {
    if (const Ref<ItemChain>* chain = Find(Index().chainsByItems, item)) return *chain;
    Log::Message("Chain of item {} is null", item->visibleName);
    return nullptr;
}

int RuntimeDatabase::GetChainMaxLevel(Ref<ItemChain> chain) {
    // Only listed chains have an entry, so a chain that is merely named by a template throws,
    // although `GetItemsOfChain` knows it.
    return Require(Index().chainMaxLevels, "item chain", chain->id);
}

Ref<ItemTemplate> RuntimeDatabase::GetLevelOf(Ref<ItemChain> chain, int level) {
    if (!chain) return nullptr;
    const Templates* members = GetItemsOfChain(chain);
    if (!members) {
        throw std::out_of_range(fmt::format("Item chain {} does not have items in the database.", chain->visibleName));
    }
    // An empty member list makes every level throw. `cmp_greater` compares the signed level with
    // the unsigned size without converting either.
    if (level < 1 || std::cmp_greater(level, members->size())) ThrowUnknown(chain->visibleName + " of level", level);
    // The level is used as a position in the sorted list: level 3 reads index 2, which relies on
    // the chain's levels running 1, 2, 3 without gaps or repeats.
    return (*members)[level - 1];
}

Ref<ItemTemplate> RuntimeDatabase::GetFirstLevelOf(Ref<ItemTemplate> item) {
    if (!item) return nullptr;
    // Checked before `Chain()` is asked for, so that a template outside any chain gets an error
    // that names it.
    if (!item->HasComponent<ChainMember>()) {
        throw std::out_of_range(
            fmt::format("Item {} is not a chain member, cannot find it's first level root item.", item->visibleName));
    }
    return GetLevelOf(item->Chain(), 1);
}

Ref<ItemTemplate> RuntimeDatabase::GetNextLevel(const BoardManagement::ItemInstance& item) {
    // Chain and level come from the live item's own component; the template serves only for the
    // name in the log.
    const auto member = item.GetComponent<ChainMember>();
    if (!member) throw MissingReferenceError("An item that is not a chain member has no next level");

    const Templates* members = GetItemsOfChain(member->chain);
    if (!members) {
        Log::Error("No chain items list exists");
        return nullptr;
    }
    for (const Ref<ItemTemplate> candidate : *members) {
        // Matches the level itself, not the position: an item of level 3 gets the first member of
        // level 4, and if there is none the search ends without a result, even when a level 5
        // exists.
        if (candidate->Level() - 1 == member->level) return candidate;
    }
    Log::Message("No next level available for {} - Lvl {}", item.Template()->visibleName, member->level);
    return nullptr;
}

const Templates* RuntimeDatabase::GetItemsOfSource(Ref<ItemTemplate> source) {
    return Find(Index().itemsOfSource, source);
}

const Templates* RuntimeDatabase::GetItemsOfSourceById(int id) {
    // An unknown id becomes a null reference, which is never a key of the table, so the answer is
    // null and nothing throws.
    return GetItemsOfSource(FindItemTemplate(id));
}

const Templates* RuntimeDatabase::GetSourcesOfChain(Ref<ItemChain> chain) {
    return Find(Index().sourcesOfChain, chain);
}

// Goes by chain id, so chains that share an id share the answer.
bool RuntimeDatabase::CheckIfSourceChain(int chainId) {
    return Index().sourceChains.contains(chainId);
}

Templates RuntimeDatabase::GetSourcesOfItem(Ref<ItemTemplate> item) {
    return Index().SourcesOf(item);
}

Templates RuntimeDatabase::GetCollectibleByType(ResourceType type) {
    // The list is copied, so the filtering and sorting below leave the authored list as it is.
    Templates collectables = GetItemTemplates();
    std::erase_if(collectables, [type](Ref<ItemTemplate> item) {
        const auto collectable = item->GetComponent<BoardManagement::ICollectable>();
        return !collectable || collectable->GetResourceType() != type;
    });
    // The sort is stable, so collectables of equal level stay in authored order.
    SortByLevel(collectables);
    return collectables;
}

Ref<Sprite> RuntimeDatabase::GetIcon(int templateId) {
    // Throws for an unknown id and also for a known template that has no icon component.
    return Require(Index().itemIconsByIds, "icon for the item template", templateId);
}

Ref<Sprite> RuntimeDatabase::GetResourceIcon(ResourceType type) const {
    // Every named type returns from its case, so the throw below is reached only by a value
    // outside them, such as a number cast to the enum.
    switch (type) {
        case ResourceType::None: return m_NullSprite;
        case ResourceType::Gold: return m_GoldSprite;
        case ResourceType::Energy: return m_EnergySprite;
        case ResourceType::Experience: return m_ExperienceSprite;
        case ResourceType::Diamond: return m_DiamondSprite;
    }
    ThrowUnknown("icon for the resource type", static_cast<int>(type));
}

Ref<Sprite> RuntimeDatabase::GetPaymentIcon(PaymentType type) const {
    // Gold and diamond payments show the same sprites as the resources of those names.
    switch (type) {
        case PaymentType::Free: return m_FreeSprite;
        case PaymentType::Gold: return m_GoldSprite;
        case PaymentType::Diamond: return m_DiamondSprite;
        case PaymentType::Rewarded: return m_RewardedSprite;
    }
    ThrowUnknown("icon for the payment type", static_cast<int>(type));
}

}  // namespace AssetManagement
