/*
 * Checks that shop content can be paid for and shown: payment types, flash-sale ids, cards for the
 * items of each section, and boxes in the rows of the catalogue. CheckShop runs the four groups
 * one after another; they share nothing but the list of breaches, so their order affects only the
 * order of the reports. The display checks compare the size of a loaded list with the number of
 * nodes in the interface that can show it. For the catalogue, SourcesOf first turns the drops of
 * each source round, from source to item into item to sources.
 */
#include <algorithm>

#include <fmt/format.h>

#include "board/sources/BoxSource.h"
#include "board/sources/ChestSource.h"
#include "board/sources/DeterministicBoxSource.h"
#include "check-content/Rules.h"
#include "economy/resources/ResourcePopup.h"
#include "economy/shop/ShopItems.h"
#include "economy/shop/ShopSectionUI.h"
#include "rooms/catalogue/CataloguePopup.h"
#include "rooms/data/RoomData.h"

namespace ContentCheck {
namespace {

using namespace Shop;
using BoardManagement::Source;
using Engine::ContentNode;

/// Payment type 1 has no name, no icon and no way to be paid: a panel that asks for it is never shown.
constexpr int kUnpayable = 1;

// Compares by number, as the type is known here only by its value.
bool IsUnpayable(PaymentType type) {
    return static_cast<int>(type) == kUnpayable;
}

/// What a shop item may be paid with: each of a rewarded item's prices, or the one price of any other.
std::vector<PaymentData> PricesOf(const std::shared_ptr<IShopItem>& item) {
    // Calls through `item` when the cast gives nothing, so the caller must rule out an empty
    // pointer first, as CheckPrices does.
    if (const auto rewarded = std::dynamic_pointer_cast<RewardedShopItem>(item)) return rewarded->PaymentDatas();
    return {item->GetPaymentData()};
}

// Goes through the three places where a payment type is written: shop items, blocks with their
// variants, and rows of the price tables.
void CheckPrices(const LoadedContent& content, Breaches& breaches) {
    constexpr std::string_view kMessage = "no price has payment type 1";
    for (const Ref<ShopSection>& section : content.All<ShopSection>()) {
        const ContentNode* items = FieldOf(content.RecordOf(*section), "ShopItems");
        for (size_t k = 0; k < section->ShopItems.size(); ++k) {
            const auto& item = section->ShopItems[k];
            if (!item) continue;
            // An item gives one breach at most, however many of its prices are unpayable, because
            // the breach is placed at the item and not at the price.
            if (std::ranges::any_of(PricesOf(item), [](const PaymentData& price) { return IsUnpayable(price.type); })) {
                breaches.Add(Either(EntryOf(items, k), content.RecordOf(*section)), kMessage);
            }
        }
    }
    for (const Ref<Rooms::RoomItemBlock>& block : content.All<Rooms::RoomItemBlock>()) {
        const ContentNode* variants = FieldOf(content.RecordOf(*block), "roomItems");
        // A block has a payment type of its own besides those of its variants, so both levels are
        // tested.
        if (IsUnpayable(block->unlockType)) breaches.Add(content.RecordOf(*block), kMessage);
        for (size_t v = 0; v < block->roomItems.size(); ++v) {
            if (IsUnpayable(block->roomItems[v].unlockType)) {
                breaches.Add(Either(EntryOf(variants, v), content.RecordOf(*block)), kMessage);
            }
        }
    }
    for (const Ref<Rooms::Data::RoomDataContainer>& table : content.All<Rooms::Data::RoomDataContainer>()) {
        const ContentNode* rows = FieldOf(content.RecordOf(*table), "roomData");
        for (size_t r = 0; r < table->roomData.size(); ++r) {
            if (IsUnpayable(table->roomData[r].unlockType)) {
                breaches.Add(Either(EntryOf(rows, r), content.RecordOf(*table)), kMessage);
            }
        }
    }
}

/// A flash-sale item keeps the day's pick in the saves under its `BundleId`, so two that shared one would show the
/// same.
void CheckBundles(const LoadedContent& content, Breaches& breaches) {
    // An item that writes no `BundleId` counts as having 0, so two such items clash with each
    // other, and with one that writes 0.
    constexpr int kUnwrittenBundle = 0;
    // Declared outside the section loop, so ids must differ across all sections. The first owner
    // of an id stays, and a third item with that id is reported against the first.
    std::map<int, std::string> owners;
    for (const Ref<ShopSection>& section : content.All<ShopSection>()) {
        const ContentNode* items = FieldOf(content.RecordOf(*section), "ShopItems");
        for (size_t k = 0; k < section->ShopItems.size(); ++k) {
            // The cast also gives nothing for an empty entry, so no separate test is needed before
            // it.
            if (!std::dynamic_pointer_cast<RenewableShopItem>(section->ShopItems[k])) continue;
            const ContentNode* entry = EntryOf(items, k);
            const ContentNode* bundle = FieldOf(FieldOf(entry, "RenewableShopItem"), "BundleId");
            const int id = bundle ? std::stoi(bundle->text) : kUnwrittenBundle;
            // Items are counted from 1 in this text, while `k` counts from 0.
            const std::string owner = fmt::format("item {} of {}", k + 1, content.PathOf(*section));
            if (const auto [other, isNew] = owners.emplace(id, owner); !isNew) {
                breaches.Add(Either(bundle, Either(entry, content.RecordOf(*section))),
                             fmt::format("no two flash-sale items share a BundleId, but {} is also that of {}", id,
                                         other->second));
            }
        }
    }
}

/// A section's items go onto its cards in order, and one without a card is not shown.
void CheckCards(const LoadedContent& content, const ShopSection& section, size_t cards, std::string_view shownBy,
                Breaches& breaches) {
    // `cards` is also the index of the first item left without a card: with 6 cards and 8 items
    // the breach is placed at entry 6, the seventh item. Spare cards are no breach.
    if (section.ShopItems.size() <= cards) return;
    const ContentNode* items = FieldOf(content.RecordOf(section), "ShopItems");
    breaches.Add(Either(EntryOf(items, cards), content.RecordOf(section)),
                 fmt::format("a shop section has a card for each item, but {} shows {} of its {} items on node '{}'",
                             content.PathOf(section), cards, section.ShopItems.size(), shownBy));
}

// Handles three ways to show a section: a shelf, a popup, and a single card that names one item by
// index. A view with no section assigned is skipped in all three.
void CheckSections(const LoadedContent& content, Breaches& breaches) {
    for (const Ref<ShopSectionUI>& shelf : content.Components<ShopSectionUI>()) {
        if (!shelf->Section()) continue;
        const auto children = shelf->Node().Children();
        // Only direct children of the shelf count as cards; a card nested deeper adds nothing to
        // the number.
        const auto cards = static_cast<size_t>(std::ranges::count_if(
            children, [](const auto& child) { return child->template GetComponent<ShopItemUI>() != nullptr; }));
        CheckCards(content, *shelf->Section(), cards, shelf->Node().Name(), breaches);
    }
    for (const Ref<ResourceManagement::ResourcePopup>& popup :
         content.Components<ResourceManagement::ResourcePopup>()) {
        if (!popup->Section()) continue;
        // Unlike on a shelf, cards are counted at any depth below the popup, inactive ones
        // included.
        const size_t cards = popup->Node().GetComponentsInChildren<ShopItemUI>(Engine::Inactive::Include).size();
        CheckCards(content, *popup->Section(), cards, popup->Node().Name(), breaches);
    }
    for (const Ref<SingleShopItemUI>& card : content.Components<SingleShopItemUI>()) {
        const Ref<ShopSection> section = card->Section();
        if (!section ||
            (card->ItemIndex() >= 0 && static_cast<size_t>(card->ItemIndex()) < section->ShopItems.size())) {
            continue;
        }
        breaches.Add(Either(FieldOf(content.RecordOf(*section), "ShopItems"), content.RecordOf(*section)),
                     fmt::format("the card '{}' shows item {} of {}, which has {}", card->Node().Name(),
                                 card->ItemIndex(), content.PathOf(*section), section->ShopItems.size()));
    }
}

bool IsBoxOrChest(const ItemTemplate& item) {
    return item.HasComponent<BoardManagement::BoxSource>() || item.HasComponent<BoardManagement::ChestSource>() ||
           item.HasComponent<BoardManagement::DeterministicBoxSource>();
}

/// The sources of each item, among those above the first level of their chains, each once.
std::map<const ItemTemplate*, std::vector<const ItemTemplate*>> SourcesOf(const ItemFacts& items) {
    std::map<const ItemTemplate*, std::vector<const ItemTemplate*>> sourcesOf;
    for (const Ref<ItemTemplate>& item : items.templates) {
        const auto source = item->GetComponent<Source>();
        // `LevelOf` gives 0 for a template in no chain, so such a source isn't listed for the
        // items it hands out.
        if (!source || LevelOf(*item) == 0) continue;
        for (const auto& entry : source->items) {
            // Entries without an item are gathered under a null key, which CheckCataloguePage has
            // to skip before it uses the key.
            auto& list = sourcesOf[entry.item ? entry.item->Template().Get() : nullptr];
            // A source that lists the same item in several entries is still one source, and
            // counting it twice would overstate the length of the row.
            if (std::ranges::count(list, item.Get()) == 0) list.push_back(item.Get());
        }
    }
    return sourcesOf;
}

void CheckCataloguePage(const LoadedContent& content, const ItemFacts& items,
                        const std::map<const ItemTemplate*, std::vector<const ItemTemplate*>>& sourcesOf,
                        const Catalogue::UI::CataloguePopup& page, Breaches& breaches) {
    // Both rows are needed for the counts below, so a page without them is left out.
    if (page.RowCount() < 2 || !page.Row(0) || !page.SecondRow()) return;
    const auto chainBoxes = static_cast<size_t>(page.Row(0)->ChildCount());
    const auto secondBoxes = static_cast<size_t>(page.SecondRow()->ChildCount());
    // Words the breach for all three tests and places it at the chain or item that is too long,
    // not at the page. With several pages, the same item can be reported once for each.
    const auto tooLong = [&](const Engine::Object& where, std::string_view what, size_t count, size_t boxes) {
        breaches.Add(content.RecordOf(where),
                     fmt::format("a catalogue row has a box for each item, but {} {} {} and the row of '{}' has {}",
                                 content.PathOf(where), what, count, page.Node().Name(), boxes));
    };
    for (const auto& [chain, members] : items.members) {
        if (members.size() > chainBoxes) tooLong(*chain, "has levels:", members.size(), chainBoxes);
    }
    for (const Ref<ItemTemplate>& item : items.templates) {
        const auto source = item->GetComponent<Source>();
        if (source && source->items.size() > secondBoxes) {
            tooLong(*item, "drops items:", source->items.size(), secondBoxes);
        }
    }
    for (const auto& [item, sources] : sourcesOf) {
        // An item that is itself a source uses the second row for what it hands out, which the
        // loop above has measured. The size test also proves `sources` is not empty, so `lowest`
        // below can be dereferenced.
        if (!item || item->HasComponent<Source>() || sources.size() <= secondBoxes) continue;
        const auto lowest =
            std::ranges::min_element(sources, {}, [](const ItemTemplate* each) { return LevelOf(*each); });
        // With 6 boxes and 7 sources there is a breach only if the source of lowest level is
        // neither a box nor a chest. When levels are equal, the source that comes first in
        // `items.templates` decides.
        if (!IsBoxOrChest(**lowest)) tooLong(*item, "has sources:", sources.size(), secondBoxes);
    }
}

/// An item's page shows its chain in the first row, and in the second what a source hands out or, unless the
/// lowest of them is a box or a chest, the sources that hand the item out. A row shows no more than it has boxes.
void CheckCatalogue(const LoadedContent& content, const ItemFacts& items, Breaches& breaches) {
    // Built once for all pages, since it depends on the items alone.
    const auto sourcesOf = SourcesOf(items);
    for (const Ref<Catalogue::UI::CataloguePopup>& page : content.Components<Catalogue::UI::CataloguePopup>()) {
        CheckCataloguePage(content, items, sourcesOf, *page, breaches);
    }
}

}  // namespace

void CheckShop(const LoadedContent& content, const ItemFacts& items, Breaches& breaches) {
    CheckPrices(content, breaches);
    CheckBundles(content, breaches);
    CheckSections(content, breaches);
    CheckCatalogue(content, items, breaches);
}

}  // namespace ContentCheck
