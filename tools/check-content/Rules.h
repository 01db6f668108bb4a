#pragma once

#include <map>
#include <vector>

#include "check-content/Breaches.h"
#include "check-content/LoadedContent.h"
#include "items/templates/ItemTemplate.h"

namespace ContentCheck {

using BoardManagement::ItemChain;
using BoardManagement::ItemTemplate;
using Engine::Ref;

/// What the item rules and the order rules both need to know of the templates.
struct ItemFacts {
    explicit ItemFacts(const LoadedContent& content);

    std::vector<Ref<ItemTemplate>> templates;
    std::vector<Ref<ItemChain>> chains;
    /// The templates of each chain, by ascending level. Those without a chain are in none.
    std::map<const ItemChain*, std::vector<Ref<ItemTemplate>>> members;
    /// What each source hands out: its drop table, its starting items, or its list.
    std::map<const ItemTemplate*, std::vector<Ref<ItemTemplate>>> drops;
};

/// Each family of rules reports every breach it finds.
void CheckItems(const LoadedContent& content, const ItemFacts& items, Breaches& breaches);
void CheckProgress(const LoadedContent& content, const ItemFacts& items, Breaches& breaches);
void CheckRooms(const LoadedContent& content, Breaches& breaches);
void CheckShop(const LoadedContent& content, const ItemFacts& items, Breaches& breaches);
void CheckNames(const LoadedContent& content, Breaches& breaches);

/// A template's level in its chain, or 0 when it is in none.
int LevelOf(const ItemTemplate& item);
/// Where a template writes a component of this class, or else where the template is written.
const Engine::ContentNode* PlaceOf(const LoadedContent& content, const ItemTemplate& item, std::string_view component);

}  // namespace ContentCheck
