/*
 * Checks the rooms, the ordered lists of rooms and the price tables of the loaded content, and
 * adds a breach at the written node nearest to each fault. CheckRooms first takes the smallest
 * picker size among the upgrade panels, then passes each room to CheckRoom, which compares chains
 * and blocks with the holder nodes in the room's blueprint. Each list then goes through CheckList,
 * which follows picture, price row and repeated choice from room to room, and through CheckTable
 * once per price table. The checks hold raw pointers into loaded objects and compare blocks by
 * address, so two blocks with equal contents remain different blocks.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "check-content/Rules.h"
#include "engine/content/ContentFolder.h"
#include "rooms/core/RoomItemBlockHolder.h"
#include "rooms/data/RoomData.h"
#include "rooms/ui/RoomUpgradePanel.h"

namespace ContentCheck {
namespace {

using namespace Rooms;
using Engine::ContentNode;
using Engine::SceneNode;

/// The room screen has a panel for each chain, and panel 4 serves recustomising.
constexpr int kChainPanels = 4;

/// The nodes below a room's content that show the variants of each block, as holders or as repeats of a choice.
struct Holders {
    // One node per block: when two holders show the same block, the first one met in the blueprint
    // is kept and the later one is not examined.
    std::map<const RoomItemBlock*, const SceneNode*> ofBlocks;
    // A list and not a map, because a blueprint may repeat one block on several nodes, and each of
    // them needs its own check of children and of the room it names.
    std::vector<std::pair<const RoomItemBlock*, const SceneNode*>> repeats;
};

// Inactive nodes are searched too, so a holder that starts switched off still counts as the holder
// of its block.
Holders HoldersIn(const SceneNode& root) {
    Holders holders;
    for (const Ref<RoomItemBlockHolder>& holder :
         root.GetComponentsInChildren<RoomItemBlockHolder>(Engine::Inactive::Include)) {
        // The repeat is tested first, so a node with a bound block goes only into `repeats` and
        // can't satisfy the demand in CheckRoom for a holder of a room's own block. A repeat
        // without a bound block is treated as an ordinary holder.
        if (const auto repeat = holder.As<ChoiceBasedRoomItem>(); repeat && repeat->BoundBlock()) {
            holders.repeats.emplace_back(repeat->BoundBlock().Get(), &holder->Node());
        } else if (holder->Block()) {
            holders.ofBlocks.emplace(holder->Block().Get(), &holder->Node());
        }
    }
    return holders;
}

/// Each variant's `itemId` is the index of a child of the node that shows the block.
void CheckVariantsShown(const LoadedContent& content, const RoomItemBlock& block, const SceneNode& holder,
                        Breaches& breaches) {
    // The written record serves only to place the breach; the test itself reads the loaded block.
    const ContentNode* variants = FieldOf(content.RecordOf(block), "roomItems");
    for (size_t v = 0; v < block.roomItems.size(); ++v) {
        const int id = block.roomItems[v].itemId;
        // With 3 children the valid ids are 0, 1 and 2, so an id of 3 or of -1 is reported. Two
        // variants may name the same child without a breach.
        if (id >= 0 && id < holder.ChildCount()) continue;
        const ContentNode* variant = EntryOf(variants, v);
        breaches.Add(Either(FieldOf(variant, "itemId"), Either(variant, content.RecordOf(block))),
                     fmt::format("a variant names a child of its holder, but {} has no child {}: it has {}",
                                 holder.Name(), id, holder.ChildCount()));
    }
}

// Needs only the block and the picker size, so the tests that depend on a holder stay with the
// caller. A `slots` of 0 means that no limit is known, and the size test is then skipped.
void CheckBlock(const LoadedContent& content, const RoomItemBlock& block, size_t slots, Breaches& breaches) {
    const ContentNode* record = content.RecordOf(block);
    const ContentNode* variants = Either(FieldOf(record, "roomItems"), record);
    if (slots > 0 && block.roomItems.size() > slots) {
        breaches.Add(variants, fmt::format("a block has no more variants than the picker has slots ({}), found {}",
                                           slots, block.roomItems.size()));
    }
    // One free variant is enough and several are accepted. A block with no variants has no free
    // one either, so it is reported here.
    const bool hasFree =
        std::ranges::any_of(block.roomItems, [](const RoomItem& each) { return each.unlockType == PaymentType::Free; });
    if (!hasFree) breaches.Add(variants, "one variant of a block is free");
}

// Walks the chains in the order of the room's list, since both the index and the stage of a chain
// are judged by its position there. Breaches don't stop the walk, so one chain can give several.
void CheckRoom(const LoadedContent& content, const Room& room, size_t slots, Breaches& breaches) {
    const ContentNode* record = content.RecordOf(room);
    const ContentNode* chains = Either(FieldOf(record, "RoomChains"), record);
    // A room without a blueprint gets empty holders, so each of its blocks is then reported as
    // having no holder.
    const Holders holders = room.roomBlueprint ? HoldersIn(*room.roomBlueprint) : Holders{};
    // Spans all chains of the room, as block ids must differ across the whole room and not just
    // within a chain.
    std::map<int, const RoomItemBlock*> ids;
    for (size_t c = 0; c < room.RoomChains.size(); ++c) {
        const RoomChain& chain = room.RoomChains[c];
        const ContentNode* written = Either(EntryOf(chains, c), chains);
        const ContentNode* index = Either(FieldOf(written, "index"), written);
        // Position decides the expected value: with indexes 0, 2, 3 the second chain is told 1 and
        // the third is told 2, so one gap is reported for each chain after it.
        if (chain.index != static_cast<int>(c)) {
            breaches.Add(index, fmt::format("chain indexes run 0, 1, 2 without a gap, so this one is {}, found {}", c,
                                            chain.index));
        }
        // Tested apart from the position, so a fifth chain correctly numbered 4 still gives a
        // breach: the valid indexes are 0 to 3.
        if (chain.index >= kChainPanels) {
            breaches.Add(index, fmt::format("a chain index is below {}, as panel {} serves recustomising, found {}",
                                            kChainPanels, kChainPanels, chain.index));
        }
        const ContentNode* stage = Either(FieldOf(written, "roomChainOrder"), written);
        // The two sides must agree, which catches both faults at once: chain 0 in a later stage,
        // and a later chain in the first stage.
        if ((chain.roomChainOrder == RoomChainOrder::First) != (c == 0)) {
            breaches.Add(stage, "chain 0 is the only chain of the first stage");
        }
        // Only a drop from the chain before is a breach; two neighbouring chains may share a
        // stage.
        if (c > 0 && chain.roomChainOrder < room.RoomChains[c - 1].roomChainOrder) {
            breaches.Add(stage, "stages rise with the chain index");
        }
        const ContentNode* blocks = FieldOf(written, "roomItemBlocks");
        for (size_t b = 0; b < chain.roomItemBlocks.size(); ++b) {
            const Ref<RoomItemBlock>& block = chain.roomItemBlocks[b];
            // An empty entry has nothing to check here, though BlockCount and CheckTable still
            // count it as a row of the price table.
            if (!block) continue;
            const ContentNode* named = Either(EntryOf(blocks, b), written);
            // `emplace` leaves the first owner of an id in place, so later blocks are compared
            // with that one. The pointer test lets the same block appear twice in a room without
            // clashing with itself.
            if (const auto [other, isNew] = ids.emplace(block->blockID, block.Get());
                !isNew && other->second != block.Get()) {
                breaches.Add(Either(FieldOf(content.RecordOf(*block), "blockID"), named),
                             fmt::format("block ids are unique in a room, but {} is also that of {}", block->blockID,
                                         content.PathOf(*other->second)));
            }
            CheckBlock(content, *block, slots, breaches);
            const auto holder = holders.ofBlocks.find(block.Get());
            if (holder == holders.ofBlocks.end()) {
                breaches.Add(named, fmt::format("each variant names a child of its holder, but {} has no holder in the "
                                                "room's content",
                                                content.PathOf(*block)));
            } else {
                CheckVariantsShown(content, *block, *holder->second, breaches);
            }
        }
    }
    // Repeated blocks usually belong to another room, so the loop over this room's chains doesn't
    // reach them; their variants must still name children of the repeating node.
    for (const auto& [block, node] : holders.repeats) CheckVariantsShown(content, *block, *node, breaches);
}

// Counts empty entries as well, which keeps the total in step with the rows that CheckTable walks.
size_t BlockCount(const Room& room) {
    size_t count = 0;
    for (const RoomChain& chain : room.RoomChains) count += chain.roomItemBlocks.size();
    return count;
}

/// Where a room's content repeats the choice made for `block`: its entry in the room's blueprint.
const ContentNode* RepeatWritten(const LoadedContent& content, const Room& room, const std::string& block) {
    const ContentNode* named = FieldOf(content.RecordOf(room), "roomBlueprint");
    // The `roomBlueprint` field holds the name of the blueprint, which is looked up among the
    // written documents, as the loaded scene has no written nodes to point at.
    const ContentNode* document =
        named ? Engine::ContentFolder::Get().FindDocument("blueprints", named->text) : nullptr;
    const ContentNode* found = nullptr;
    // Searches depth first and stops at the first match, so when a blueprint repeats the same
    // block twice, both breaches point at the first of them. The lambda receives itself as `self`
    // because it can't call itself by name.
    const auto visit = [&](const auto& self, const ContentNode& node) -> void {
        if (found) return;
        const ContentNode* bound = node.key == "ChoiceBasedRoomItem" ? node.Find("m_ItemToBind") : nullptr;
        if (bound && bound->text == block) {
            found = Either(node.Find("m_BindedItemRoomId"), &node);
            return;
        }
        for (const ContentNode& child : node.children) self(self, child);
    };
    if (document) visit(visit, *document);
    // From the most exact place to the least: the room index of the repeat, the repeat itself,
    // then the room's blueprint field.
    return Either(found, named);
}

/// The place in the list of the first room that holds each block.
using BlockPlaces = std::map<const RoomItemBlock*, size_t>;

BlockPlaces PlacesOfBlocks(const std::vector<Ref<Room>>& loaded) {
    BlockPlaces placeOf;
    for (size_t place = 0; place < loaded.size(); ++place) {
        if (!loaded[place]) continue;
        for (const RoomChain& chain : loaded[place]->RoomChains) {
            for (const Ref<RoomItemBlock>& block : chain.roomItemBlocks) {
                // `emplace` ignores a block already present, so a block held by rooms 1 and 4
                // stays at place 1.
                if (block) placeOf.emplace(block.Get(), place);
            }
        }
    }
    return placeOf;
}

/// A room that repeats a choice names the earlier room that holds the block, by its place in the list.
void CheckRepeats(const LoadedContent& content, const Room& room, size_t place, const BlockPlaces& placeOf,
                  Breaches& breaches) {
    // `place` is the position of this room in the same list from which `placeOf` was built; the
    // two comparisons below mean nothing otherwise.
    if (!room.roomBlueprint) return;
    for (const auto& [block, node] : HoldersIn(*room.roomBlueprint).repeats) {
        const int named = node->GetComponent<ChoiceBasedRoomItem>()->BoundRoomIndex();
        const auto holder = placeOf.find(block);
        // All three must hold. For a block in room 1 repeated in room 3, naming 1 passes and
        // naming 2 is a breach; a block that is first held by room 3 itself fails whatever is
        // named, as 3 is not before 3.
        if (holder != placeOf.end() && static_cast<int>(holder->second) == named && holder->second < place) continue;
        const std::string path = content.PathOf(*block);
        std::string found = fmt::format("{} is in no room of the list", path);
        // The order of the tests picks the message: a room that comes too late is reported before
        // a wrong index, since changing the index alone would not cure it.
        if (holder != placeOf.end() && holder->second >= place) {
            found = fmt::format("{} is in room {}, which does not come before this one, room {}", path, holder->second,
                                place);
        } else if (holder != placeOf.end()) {
            found = fmt::format("{} is in room {}, and room {} is named", path, holder->second, named);
        }
        breaches.Add(RepeatWritten(content, room, path),
                     fmt::format("a room repeats the choice of an earlier room, named by its place in the list "
                                 "from 0, but {}",
                                 found));
    }
}

/// Each room of the list has its picture and its own rows of the price table, after those of the room before; and a
/// room that repeats a choice names the earlier room that holds the block, by its place in the list.
void CheckList(const LoadedContent& content, const Data::RoomIterationVariant& list, Breaches& breaches) {
    const ContentNode* record = content.RecordOf(list);
    const ContentNode* rooms = Either(FieldOf(record, "rooms"), record);
    const ContentNode* starts = Either(FieldOf(record, "roomIterationVarIndexes"), record);
    std::vector<Ref<Room>> loaded;
    loaded.reserve(list.rooms.size());
    // Rooms that don't load stay in the vector as empty entries, so a position in `loaded` remains
    // the position in the list.
    for (const auto& reference : list.rooms) loaded.push_back(Engine::Resources::Load<Room>(reference.Key()));
    const BlockPlaces placeOf = PlacesOfBlocks(loaded);
    // The first row not yet taken by the rooms before. A start of 0 with 5 blocks moves it to 5,
    // so the next room may start at 5 or, leaving a gap, at 8, but not at 3.
    int nextFree = 0;
    for (size_t k = 0; k < loaded.size(); ++k) {
        const ContentNode* entry = Either(EntryOf(rooms, k), rooms);
        if (k >= list.previews.size()) {
            breaches.Add(entry, "each room has its picture in previews, for the catalogue until it is finished");
        }
        if (!loaded[k]) continue;
        // A room without a written start is passed over here and reported by CheckTable.
        if (k < list.roomIterationVarIndexes.size()) {
            const int start = list.roomIterationVarIndexes[k];
            if (start < nextFree) {
                breaches.Add(Either(EntryOf(starts, k), starts),
                             fmt::format("a room's rows of the price table come after those of the room before, so "
                                         "this one is {} or more, found {}",
                                         nextFree, start));
            }
            // Taking the larger value keeps one low start from lowering the bound: after 5, a
            // start of 3 with 4 blocks gives 9 and not 7.
            nextFree = std::max(nextFree, start) + static_cast<int>(BlockCount(*loaded[k]));
        }
        CheckRepeats(content, *loaded[k], k, placeOf, breaches);
    }
}

/// The price table has a row for each block of each room, from the room's first row on.
void CheckTable(const LoadedContent& content, const Data::RoomIterationVariant& list,
                const Data::RoomDataContainer& table, Breaches& breaches) {
    const ContentNode* record = content.RecordOf(list);
    const ContentNode* rooms = Either(FieldOf(record, "rooms"), record);
    for (size_t k = 0; k < list.rooms.size(); ++k) {
        const ContentNode* entry = Either(EntryOf(rooms, k), rooms);
        if (k >= list.roomIterationVarIndexes.size()) {
            breaches.Add(entry, "each room has its first row of the price table in roomIterationVarIndexes");
            continue;
        }
        const Ref<Room> room = Engine::Resources::Load<Room>(list.rooms[k].Key());
        if (!room) continue;
        const ContentNode* chains = FieldOf(content.RecordOf(*room), "RoomChains");
        // Declared outside the chain loop, so rows run on from chain to chain: a start of 10 with
        // chains of 3 and 4 blocks uses rows 10 to 16, and the table needs 17 rows. A negative
        // start is raised to 0, as the cast would turn it into a huge row number.
        size_t row = static_cast<size_t>(std::max(list.roomIterationVarIndexes[k], 0));
        for (size_t c = 0; c < room->RoomChains.size(); ++c) {
            const auto& blocks = room->RoomChains[c].roomItemBlocks;
            // `row` advances for empty entries too, so the blocks behind them keep their rows.
            for (size_t b = 0; b < blocks.size(); ++b, ++row) {
                if (row < table.roomData.size()) continue;
                breaches.Add(Either(EntryOf(FieldOf(EntryOf(chains, c), "roomItemBlocks"), b), entry),
                             fmt::format("the price table {} has a row for each block, but it has no row {} for {}",
                                         content.PathOf(table), row, blocks[b] ? blocks[b]->blockName : "a block"));
            }
        }
    }
}

}  // namespace

// Panels come first, because their smallest slot count is an input to the check of each room.
void CheckRooms(const LoadedContent& content, Breaches& breaches) {
    // What a picker shows is the same on every panel; the one with the fewest slots is the bound.
    size_t slots = 0;
    for (const Ref<::Rooms::UI::RoomUpgradePanel>& panel : content.Components<::Rooms::UI::RoomUpgradePanel>()) {
        // Here 0 stands for no panel seen yet, so the first panel sets the bound and later ones
        // can only lower it: 6 then 5 gives 5.
        slots = slots == 0 ? panel->SlotCount() : std::min(slots, panel->SlotCount());
    }
    for (const Ref<Room>& room : content.All<Room>()) CheckRoom(content, *room, slots, breaches);
    for (const Ref<Data::RoomIterationVariant>& list : content.All<Data::RoomIterationVariant>()) {
        CheckList(content, *list, breaches);
        // Each list is checked against each table, so a row missing from two tables is reported
        // for both.
        for (const Ref<Data::RoomDataContainer>& table : content.All<Data::RoomDataContainer>()) {
            CheckTable(content, *list, *table, breaches);
        }
    }
}

}  // namespace ContentCheck
