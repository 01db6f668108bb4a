#pragma once

#include <string>

#include "items/database/RuntimeDatabase.h"

/// Short forms of what the game asks the database most.
namespace AssetManagement::inline RuntimeDatabaseExtensions {

/// The database's own template behind the private copy of a live item.
Ref<ItemTemplate> Original(Ref<ItemTemplate> item);
Ref<ItemChain> Chain(Ref<ItemTemplate> item);
Ref<ItemTemplate> FirstLevelTemplate(Ref<ItemTemplate> item);
/// Appends the chain's name and the level: "Coffee 3".
void FormatChainItemName(Ref<ItemTemplate> item, std::string& text);

Ref<ItemTemplate> GetLevel(Ref<ItemChain> chain, int level);
int MaxLevel(Ref<ItemChain> chain);
/// Whether any member is a source, with a drop table or without.
bool IsSourceChain(Ref<ItemChain> chain);

/// The highest level that the player has discovered, which the catalogue saves under this key. It is 1 until then.
int MaxUnlockedLevel(Ref<ItemChain> chain);
std::string MaxUnlockedLevelKey(Ref<ItemChain> chain);

}  // namespace AssetManagement::inline RuntimeDatabaseExtensions
