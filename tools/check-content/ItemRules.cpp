/*
 * Checks item templates, chains, sources and starting boards, and builds the facts that these
 * rules share. ItemFacts comes first: it gathers the templates, sorts the members of each chain by
 * level and lists what each template hands out. CheckItems then goes from the ids to each template
 * alone, and on to the rules that need whole chains, the graph of drops or a saved board. A broken
 * rule adds a breach and the checks go on, so one run can tell of many. Each breach points at the
 * most exact place found in the YAML, or else at the record of the asset.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "board/sources/AutoDrop.h"
#include "board/sources/BoxSource.h"
#include "board/sources/ChestSource.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/RechargeableSource.h"
#include "check-content/Rules.h"
#include "items/components/ChainMember.h"
#include "items/components/Roles.h"
#include "items/saves/InitialSave.h"

namespace ContentCheck {
namespace {

using namespace BoardManagement;
using Engine::ContentNode;

/// The shop keeps the stock of its resource packs under 28 and 29, and the catalogue leaves 571 out.
constexpr int kReservedTemplateIds[] = {28, 29, 571};

// A field that is left out has no node of its own, so the breach then points at the whole record.
const ContentNode* FieldOrRecord(const LoadedContent& content, const Engine::Object& asset, std::string_view field) {
    const ContentNode* record = content.RecordOf(asset);
    const ContentNode* written = FieldOf(record, field);
    return written ? written : record;
}

template <class Asset>
void CheckUniqueIds(const LoadedContent& content, const std::vector<Ref<Asset>>& assets, std::string_view what,
                    Breaches& breaches) {
    std::map<int, Ref<Asset>> owners;
    for (const Ref<Asset>& asset : assets) {
        // On a repeated id, emplace leaves the first owner in place. With id 5 on A, B and C there
        // are two breaches, at B and at C, and both name A.
        const auto [owner, isNew] = owners.emplace(asset->id, asset);
        if (isNew) continue;
        breaches.Add(FieldOrRecord(content, *asset, "id"),
                     fmt::format("the {} id {} is also that of {}", what, asset->id, content.PathOf(*owner->second)));
    }
}

void CheckTemplate(const LoadedContent& content, const ItemTemplate& item, Breaches& breaches) {
    if (item.id <= 0 || std::ranges::count(kReservedTemplateIds, item.id) > 0) {
        breaches.Add(FieldOrRecord(content, item, "id"),
                     fmt::format("a template id is above 0 and not 28, 29 or 571, found {}", item.id));
    }
    if (!item.HasComponent<ChainMember>()) breaches.Add(content.RecordOf(item), "the template has no ChainMember");
    // The icon is looked up through its interface but reported at the IconRenderer entry, or at
    // the record if none is written. A component whose icon is unset counts as having none.
    const auto icon = item.GetComponent<IItemIcon>();
    if (!icon || !icon->GetIcon()) breaches.Add(PlaceOf(content, item, "IconRenderer"), "the template has no icon");
}

/// Levels run 1, 2, 3 without a gap, one template to each.
void CheckLevels(const LoadedContent& content, const ItemFacts& items, Breaches& breaches) {
    for (const auto& [chain, members] : items.members) {
        for (size_t k = 0; k < members.size(); ++k) {
            // The members are sorted by level, so position k must hold level k + 1. Levels 1, 2,
            // 2, 4 fail at k = 2: 2 is below the expected 3, so it is told as a second template of
            // level 2, after level 2. Levels 1, 3 fail at k = 1, told as level 3 after level 1.
            const int expected = static_cast<int>(k) + 1;
            const int level = LevelOf(*members[k]);
            if (level == expected) continue;
            const std::string found =
                level < expected ? fmt::format("a second template of level {}", level) : fmt::format("level {}", level);
            const std::string before = k == 0 ? std::string("first") : fmt::format("after level {}", k);
            breaches.Add(PlaceOf(content, *members[k], "ChainMember"),
                         fmt::format("the levels of {} run 1, 2, 3 without a gap, but {} comes {}",
                                     content.PathOf(*chain), before, found));
            // A gap or a repeat can put the members after it out of step too, so only the first
            // misfit of a chain is told.
            break;
        }
    }
}

void CheckDropTable(const LoadedContent& content, const ItemTemplate& item, const Source& source,
                    std::string_view className, Breaches& breaches) {
    // `source` comes in as its base type, so the caller passes the class name under which the
    // component is written.
    const ContentNode* written = PlaceOf(content, item, className);
    if (source.items.empty()) breaches.Add(written, "the drop table is empty");
    const ContentNode* entries = FieldOf(written, "items");
    for (size_t k = 0; k < source.items.size(); ++k) {
        if (source.items[k].weight > 0) continue;
        // The loaded entries and the written ones are matched by position. If there is no written
        // entry at k, the breach points at the component.
        const ContentNode* entry = EntryOf(entries, k);
        breaches.Add(entry ? entry : written,
                     fmt::format("a weight of the drop table is positive, found {}", source.items[k].weight));
    }
}

void CheckSources(const LoadedContent& content, const ItemTemplate& item, Breaches& breaches) {
    constexpr std::string_view kPositive = "a countdown is positive, found {} {}";
    // The kinds of source are tested one after the other and not as alternatives, so a template
    // that has two of them is held to the rules of both.
    if (const auto source = item.GetComponent<RechargeableSource>()) {
        CheckDropTable(content, item, *source, "RechargeableSource", breaches);
        const ContentNode* written = PlaceOf(content, item, "RechargeableSource");
        if (source->spawnCount < 3) {
            breaches.Add(written,
                         fmt::format("a rechargeable source holds at least 3 spawns, found {}", source->spawnCount));
        }
        // An authored remaining count would fill or empty every item of the template that is made or loaded.
        if (const ContentNode* remaining = FieldOf(written, "spawnCountRemaining")) {
            breaches.Add(remaining, "a rechargeable source leaves spawnCountRemaining unset");
        }
        if (!(source->rechargeTime > 0))
            breaches.Add(written, fmt::format(kPositive, "rechargeTime", source->rechargeTime));
    }
    if (const auto chest = item.GetComponent<ChestSource>()) {
        CheckDropTable(content, item, *chest, "ChestSource", breaches);
        if (!(chest->OpenTime > 0)) {
            breaches.Add(PlaceOf(content, item, "ChestSource"), fmt::format(kPositive, "OpenTime", chest->OpenTime));
        }
    }
    if (const auto dropper = item.GetComponent<AutoDrop>()) {
        CheckDropTable(content, item, *dropper, "AutoDrop", breaches);
        if (!(dropper->cooldownTime > 0)) {
            breaches.Add(PlaceOf(content, item, "AutoDrop"),
                         fmt::format(kPositive, "cooldownTime", dropper->cooldownTime));
        }
        // A covered dropper would drop onto the board from under its box.
        if (item.HasComponent<IHidden>() || item.HasComponent<ILocked>()) {
            breaches.Add(PlaceOf(content, item, "AutoDrop"), "an automatic dropper starts neither hidden nor locked");
        }
    }
    if (const auto box = item.GetComponent<BoxSource>()) CheckDropTable(content, item, *box, "BoxSource", breaches);
}

/// A source that hands out itself, or something that hands it out again, never runs dry.
void CheckCycles(const LoadedContent& content, const ItemFacts& items, Breaches& breaches) {
    // A template without a mark has not been visited. Open means that it is on the current path,
    // Done that everything it leads to has been followed.
    enum class Mark { Open, Done };
    std::map<const ItemTemplate*, Mark> marks;
    std::set<const ItemTemplate*> reported;
    // A depth-first walk, which gets itself as `self` because a lambda cannot call itself by name
    // here. A drop that is still Open lies on the path to this item, so it closes a cycle. A Done
    // one is passed over, as the walk has already been through all that it leads to.
    const auto visit = [&](const auto& self, const ItemTemplate* item, std::vector<const ItemTemplate*>& path) -> void {
        marks[item] = Mark::Open;
        path.push_back(item);
        const auto drops = items.drops.find(item);
        // The conditional makes a temporary list, which the range-based loop keeps alive to its
        // end; an item without drops walks an empty one.
        for (const Ref<ItemTemplate>& drop :
             drops != items.drops.end() ? drops->second : std::vector<Ref<ItemTemplate>>{}) {
            const auto mark = marks.find(drop.Get());
            if (mark == marks.end()) {
                self(self, drop.Get(), path);
            } else if (mark->second == Mark::Open && reported.insert(drop.Get()).second) {
                // The cycle is the part of the path from the repeated template on. If A drops B, B
                // drops C and C drops B, the path is A, B, C and the text says that B drops C
                // drops B, without A. `reported` lets each template close a cycle in one breach
                // only, however many others lead back to it.
                std::vector<std::string> names;
                for (auto step = std::ranges::find(path, drop.Get()); step != path.end(); ++step) {
                    names.push_back(content.PathOf(**step));
                }
                names.push_back(content.PathOf(*drop));
                breaches.Add(content.RecordOf(*item),
                             fmt::format("the drop tables make a cycle: {}", fmt::join(names, " drops ")));
            }
        }
        path.pop_back();
        marks[item] = Mark::Done;
    };
    for (const Ref<ItemTemplate>& item : items.templates) {
        std::vector<const ItemTemplate*> path;
        // A template reached from an earlier one already has its mark, so each is walked once, and
        // each walk starts from an empty path.
        if (!marks.contains(item.Get())) visit(visit, item.Get(), path);
    }
}

/// The starting board may cover items, but no automatic dropper.
void CheckStartingBoards(const LoadedContent& content, Breaches& breaches) {
    for (const Ref<InitialSave>& save : content.All<InitialSave>()) {
        const ContentNode* rows = FieldOf(FieldOf(content.RecordOf(*save), "board"), "rows");
        const std::vector<std::shared_ptr<ItemInstance>>& cells = save->Board().cells;
        // The cells are one flat list, and the width is needed only to find the written row of a
        // slot. 63 cells in 9 rows give a width of 7, so slot 16 is in row 16 / 7 = 2, counted
        // from 0. With fewer cells than rows the width is 0, and the max below keeps it from
        // dividing.
        const size_t width = rows && !rows->children.empty() ? cells.size() / rows->children.size() : 1;
        for (size_t slot = 0; slot < cells.size(); ++slot) {
            const std::shared_ptr<ItemInstance>& cell = cells[slot];
            if (!cell || !cell->Template() || !cell->Template()->HasComponent<AutoDrop>()) continue;
            if (!cell->HasComponent<IHidden>() && !cell->HasComponent<ILocked>()) continue;
            const ContentNode* row = EntryOf(rows, slot / std::max<size_t>(width, 1));
            breaches.Add(
                row ? row : content.RecordOf(*save),
                fmt::format("an automatic dropper starts neither hidden nor locked, found one in slot {}", slot));
        }
    }
}

}  // namespace

// A level counts only together with a chain: without a ChainMember, or with one whose chain is
// unset, the result is 0.
int LevelOf(const ItemTemplate& item) {
    const auto member = item.GetComponent<ChainMember>();
    return member && member->chain ? member->level : 0;
}

// Falls back to the record when the component is not written under that name, so a caller can use
// the result as the place of a breach either way.
const ContentNode* PlaceOf(const LoadedContent& content, const ItemTemplate& item, std::string_view component) {
    const ContentNode* record = content.RecordOf(item);
    const ContentNode* written = ComponentOf(FieldOf(record, "m_Components"), component);
    return written ? written : record;
}

ItemFacts::ItemFacts(const LoadedContent& content)
    : templates(content.All<ItemTemplate>()), chains(content.All<ItemChain>()) {
    for (const Ref<ItemTemplate>& item : templates) {
        const auto member = item->GetComponent<ChainMember>();
        // A template whose ChainMember has no chain joins no list here, so the level rule does not
        // see it.
        if (member && member->chain) members[member->chain.Get()].push_back(item);

        std::vector<Ref<ItemTemplate>> given;
        // Repeats are kept: a template that is listed twice is given twice. Entries without an
        // item or a template are left out.
        const auto add = [&given](const std::shared_ptr<ItemInstance>& each) {
            if (each && each->Template()) given.push_back(each->Template());
        };
        if (const auto source = item->GetComponent<Source>()) {
            for (const WeightedItem& entry : source->items) add(entry.item);
            for (const auto& each : source->startingItems) add(each);
        }
        // This list is read apart from the Source part above, so one template can add to `given`
        // from both.
        if (const auto box = item->GetComponent<DeterministicBoxSource>()) {
            for (const auto& each : box->items) add(each);
        }
        // Templates that hand out nothing get no entry, so a lookup in `drops` has to allow for a
        // miss.
        if (!given.empty()) drops[item.Get()] = std::move(given);
    }
    for (auto& [chain, levels] : members) {
        // The level rule compares positions with levels, and the supply of CheckProgress merges
        // upwards through the same list, so both need it in ascending order. The sort is stable,
        // so templates of one level stay in the order in which they were loaded.
        std::ranges::stable_sort(levels, {}, [](const Ref<ItemTemplate>& each) { return LevelOf(*each); });
    }
}

void CheckItems(const LoadedContent& content, const ItemFacts& items, Breaches& breaches) {
    CheckUniqueIds(content, items.templates, "template", breaches);
    CheckUniqueIds(content, items.chains, "chain", breaches);
    for (const Ref<ItemTemplate>& item : items.templates) {
        CheckTemplate(content, *item, breaches);
        CheckSources(content, *item, breaches);
    }
    CheckLevels(content, items, breaches);
    CheckCycles(content, items, breaches);
    CheckStartingBoards(content, breaches);
}

}  // namespace ContentCheck
