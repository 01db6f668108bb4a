/*
 * Forwards short questions about templates and chains to the one `RuntimeDatabase` instance, and
 * reads the discovered level from the default save. Nothing is cached here, so an answer is as
 * current as the database or the save at the time of the call.
 */
#include "items/database/RuntimeDatabaseExtensions.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "events/saving/SerializationContext.h"

namespace AssetManagement::inline RuntimeDatabaseExtensions {

// The lookup goes by the id, so a private copy leads back to the shared template that has the same
// one.
Ref<ItemTemplate> Original(Ref<ItemTemplate> item) {
    return RuntimeDatabase::Instance()->GetItemTemplate(item->id);
}

Ref<ItemChain> Chain(Ref<ItemTemplate> item) {
    return RuntimeDatabase::Instance()->GetChainOfItem(item);
}

Ref<ItemTemplate> FirstLevelTemplate(Ref<ItemTemplate> item) {
    return RuntimeDatabase::Instance()->GetFirstLevelOf(item);
}

void FormatChainItemName(Ref<ItemTemplate> item, std::string& text) {
    fmt::format_to(std::back_inserter(text), "{} {}", item->Chain()->visibleName, item->Level());
}

Ref<ItemTemplate> GetLevel(Ref<ItemChain> chain, int level) {
    return RuntimeDatabase::Instance()->GetLevelOf(chain, level);
}

int MaxLevel(Ref<ItemChain> chain) {
    return RuntimeDatabase::Instance()->GetChainMaxLevel(chain);
}

bool IsSourceChain(Ref<ItemChain> chain) {
    // A null list counts as a chain without members, and the answer is then false.
    const Templates* members = RuntimeDatabase::Instance()->GetItemsOfChain(chain);
    return members && std::ranges::any_of(*members, [](Ref<ItemTemplate> member) { return member->IsSource(); });
}

int MaxUnlockedLevel(Ref<ItemChain> chain) {
    return SerializationContext::Default().GetInt(MaxUnlockedLevelKey(chain), 1);
}

// The id follows the prefix without a separator: an id of 7 gives `max_level_unlocked_of7`. Saves
// hold this text, so changing it would lose the levels already recorded.
std::string MaxUnlockedLevelKey(Ref<ItemChain> chain) {
    return fmt::format("max_level_unlocked_of{}", chain->id);
}

}  // namespace AssetManagement::inline RuntimeDatabaseExtensions
