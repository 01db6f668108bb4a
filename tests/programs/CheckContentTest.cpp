/*
 * Runs the check-content program on small content folders that break the content rules, and checks
 * that it refuses them and names the right file and line. The small builders at the top return
 * YAML text, and the table of cases joins these pieces into whole files and pairs them with the
 * messages expected. GoogleTest makes one test of each case: the test writes the files to a folder
 * of its own, starts the program on it, shortens the paths in what was printed and looks for each
 * message. The builders and the messages hang together by line number, so a line added to a shared
 * text moves the expectations of the cases that use it.
 */
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Folders.h"
#include "support/Process.h"

namespace ContentCheck {
namespace {

using namespace Testing;
using testing::HasSubstr;

/// A chain of cups, with one template to each line so that line N is entry N.
constexpr std::string_view kChain = "- {name: Chain, ItemChain: {id: 1}}\n";

// Gives one template as a single line of YAML, so that each call adds exactly one line to the
// file. The chain is fixed as Items/Cup/Chain, so the text belongs in data/Items/Cup.yaml, after
// the chain's own line. Further components go in through the last argument, which lands inside the
// component list straight after IconRenderer and so must begin with a comma, as in ",
// RechargeableSource: {items: [Items/Cup/Small]}".
std::string Cup(std::string_view name, int id, int level, std::string_view more = "") {
    // Doubled braces come out as single ones, since fmt takes a single brace for a placeholder.
    // That holds for this pattern only: fmt does not read its arguments as patterns, so callers
    // write the braces of the extra components once. Cup("Large", 102, 2) gives "- {name: Large,
    // ItemTemplate: {id: 102, ...", with "level: 2" in its ChainMember.
    return fmt::format(
        "- {{name: {}, ItemTemplate: {{id: {}, m_Components: [ChainMember: {{chain: Items/Cup/Chain, "
        "level: {}}}, IconRenderer: {{icon: icons/unknown}}{}]}}}}\n",
        name, id, level, more);
}

std::string Orders(std::string_view order) {
    return fmt::format("OrderContainer:\n  orders:\n    - {}\n", order);
}

// The content of room A: one holder, for the block Rooms/A/Blocks/Counter, with a single child.
// Cases lean on both limits. A variant with itemId 1 finds no child, because only child 0 exists,
// and the block Rooms/A/Blocks/Shelf finds no holder at all. Giving the holder a second child, or
// adding a holder for the shelf, would take those breaches away.
constexpr std::string_view kRoomBlueprint = R"(name: A
children:
  - name: Counter
    components: [RoomItemBlockHolder: {roomItemBlock: Rooms/A/Blocks/Counter}]
    children: [{name: Teal}]
)";

// Wraps rows of chains in a whole room. The blueprint is always rooms/a, so a case that uses this
// must also write blueprints/rooms/a.yaml. Each row brings its own four spaces of indent, dash and
// line end.
std::string Room(std::string_view chains) {
    return fmt::format("Room:\n  roomBlueprint: rooms/a\n  RoomChains:\n{}", chains);
}

/// A room's panel whose picker has one slot.
constexpr std::string_view kPanel = R"(name: Panel
components:
  - RoomUpgradePanel:
      m_UnlockItemPanel: ./Unlock
      m_UnlockItemIcon: ./Unlock
      m_ItemNameText: ./Unlock/Label
      m_ItemCostText: ./Unlock/Label
      m_ItemCostImage: ./Unlock
      m_XPEarnText: ./Unlock/Label
      m_XPImage: ./Unlock
      m_AnimationController: ./Unlock
      m_CustomizationPanel: ./Picker
      m_CustomizationImages: [./Picker/Slot]
      m_CustomizationBGImages: [./Picker/Slot]
      m_CustomizationDoneButton: ./Picker
children:
  - name: Unlock
    components: [Image, ScaleAnim, SkeletonGraphic: {skeleton: Skeletons/Still}, AnimationController]
    children: [{name: Label, components: [Text]}]
  - {name: Picker, components: [ScaleAnim], children: [{name: Slot, components: [Image]}]}
)";

// One card for a shop section, written as a flow mapping on one line so that it fits between the
// brackets of a children list. It is passed to fmt::format as an argument, not as the pattern, so
// its braces are single. The case that uses it puts one card beside a section of two items, which
// gives "shows 1 of its 2 items".
constexpr std::string_view kCard =
    "{name: Card, components: [Image, Button, ShopItemUI: {m_ItemImage: ., m_DescriptionText: ./Label, "
    "m_PurchaseButton: ., m_CostText: ./Label}], children: [{name: Label, components: [Text]}]}";

/// One rule broken in a small content folder, and where and how the program must say so.
struct Case {
    // Doubles as the name of the test once RuleName has replaced what is not a letter or a digit.
    // Two rules must therefore differ in more than punctuation: "flash-sale" and "flash sale"
    // would give the same name, and GoogleTest refuses duplicates.
    std::string rule;
    // The text of each file by its path below the content folder. The map sorts by path, not by
    // the order written in the case, which makes no difference because the files are all written
    // before the program starts.
    std::map<std::string, std::string> files;
    // Pieces of text that must each occur somewhere in the output. Their order is not checked, and
    // further messages do not fail the test. A piece may stop early, as the one that ends in "no
    // row 1 for ", to leave the rest open. Where a place and its message are two pieces, as
    // "data/Items/Cup.yaml:3:" and "the opening time must be positive", each is looked for by
    // itself, so nothing ties them to the same line of output.
    std::vector<std::string> breaches;
};

std::vector<Case> Cases() {
    const std::string cups = std::string(kChain) + Cup("Small", 101, 1);
    // Serves both as the key of the file and as the start of the expected messages, so that the
    // two cannot drift apart. The room is referred to elsewhere as Rooms/A/Room, the path without
    // data/ and .yaml, so a change here must be made in those references too.
    const std::string rooms = "data/Rooms/A/Room.yaml";
    const std::string blocks = "data/Rooms/A/Blocks.yaml";
    return {
        {"unique template ids",
         {{"data/Items/Cup.yaml", std::string(kChain) + Cup("Small", 101, 1) + Cup("Large", 101, 2)}},
         {"data/Items/Cup.yaml:3: the template id 101 is also that of Items/Cup/Small"}},
        {"unique chain ids",
         {{"data/Items/Cup.yaml", cups}, {"data/Items/Pot.yaml", std::string(kChain)}},
         {"data/Items/Pot.yaml:1: the chain id 1 is also that of Items/Cup/Chain"}},
        {"reserved template ids",
         {{"data/Items/Cup.yaml", std::string(kChain) + Cup("Small", 571, 1)}},
         {"data/Items/Cup.yaml:2: a template id is above 0 and not 28, 29 or 571, found 571"}},
        {"a chain member",
         {{"data/Items/Cup.yaml",
           fmt::format(
               "{}{}", kChain,
               "- {name: Small, ItemTemplate: {id: 101, m_Components: [IconRenderer: {icon: icons/unknown}]}}\n")}},
         {"data/Items/Cup.yaml:2: the template has no ChainMember"}},
        {"an icon",
         {{"data/Items/Cup.yaml",
           fmt::format(
               "{}{}", kChain,
               "- {name: Small, ItemTemplate: {id: 101, m_Components: [ChainMember: {chain: Items/Cup/Chain}]}}\n")}},
         {"data/Items/Cup.yaml:2: the template has no icon"}},
        {"levels without a gap",
         {{"data/Items/Cup.yaml", cups + Cup("Large", 103, 3)}},
         {"data/Items/Cup.yaml:3: the levels of Items/Cup/Chain run 1, 2, 3 without a gap, but after level 1 comes "
          "level 3"}},
        {"drop tables are not empty",
         {{"data/Items/Cup.yaml", cups + Cup("Large", 102, 2, ", RechargeableSource: {spawnCount: 3, items: []}")}},
         {"data/Items/Cup.yaml:3: the drop table is empty"}},
        {"positive weights",
         {{"data/Items/Cup.yaml",
           cups + Cup("Large", 102, 2,
                      ", RechargeableSource: {items: [Items/Cup/Small, {weight: 0, item: Items/Cup/Small}]}")}},
         {"data/Items/Cup.yaml:3: a weight of the drop table is positive, found 0"}},
        {"no cycles",
         {{"data/Items/Cup.yaml", std::string(kChain) +
                                      Cup("Small", 101, 1, ", RechargeableSource: {items: [Items/Cup/Large]}") +
                                      Cup("Large", 102, 2, ", RechargeableSource: {items: [Items/Cup/Small]}")}},
         {"data/Items/Cup.yaml:3: the drop tables make a cycle: Items/Cup/Small drops Items/Cup/Large drops "
          "Items/Cup/Small"}},
        {"a rechargeable source's remaining count",
         {{"data/Items/Cup.yaml",
           cups + Cup("Large", 102, 2, ", RechargeableSource: {spawnCountRemaining: 2, items: [Items/Cup/Small]}")}},
         {"data/Items/Cup.yaml:3: a rechargeable source leaves spawnCountRemaining unset"}},
        {"at least 3 spawns",
         {{"data/Items/Cup.yaml",
           cups + Cup("Large", 102, 2, ", RechargeableSource: {spawnCount: 2, items: [Items/Cup/Small]}")}},
         {"data/Items/Cup.yaml:3:", "a rechargeable source holds at least 3 spawns"}},
        {"positive countdowns",
         {{"data/Items/Cup.yaml",
           cups + Cup("Large", 102, 2, ", ChestSource: {OpenTime: 0, spawnCount: 1, items: [Items/Cup/Small]}")}},
         {"data/Items/Cup.yaml:3:", "the opening time must be positive"}},
        {"automatic droppers are neither hidden nor locked",
         {{"data/Items/Cup.yaml",
           cups +
               Cup("Large", 102, 2, ", AutoDrop: {capacity: 1, cooldownTime: 1, items: [Items/Cup/Small]}, Locked")}},
         {"data/Items/Cup.yaml:3: an automatic dropper starts neither hidden nor locked"}},
        {"one to three templates",
         {{"data/Items/Cup.yaml", cups},
          {"data/Orders/List.yaml", Orders("{items: [{template: Items/Cup/Small}, {template: Items/Cup/Small}, "
                                           "{template: Items/Cup/Small}, {template: Items/Cup/Small}]}")}},
         {"data/Orders/List.yaml:3: an order asks for one to three templates, found 4"}},
        {"different templates",
         {{"data/Items/Cup.yaml", cups},
          {"data/Orders/List.yaml", Orders("{items: [{template: Items/Cup/Small}, {template: Items/Cup/Small}]}")}},
         {"data/Orders/List.yaml:3: an order asks for different templates, found Small twice"}},
        {"one item to a line",
         {{"data/Items/Cup.yaml", cups},
          {"data/Orders/List.yaml", Orders("{items: [{template: Items/Cup/Small, count: 0}]}")}},
         {"data/Orders/List.yaml:3: an order's line asks for one item, found 0 of Small"}},
        {"obtainable templates",
         {{"data/Items/Cup.yaml", cups + Cup("Large", 102, 2)},
          {"data/Items/Pot.yaml",
           "- {name: Chain, ItemChain: {id: 2}}\n- {name: Pot, ItemTemplate: {id: 201, m_Components: [ChainMember: "
           "{chain: Items/Pot/Chain}, IconRenderer: {icon: icons/unknown}, RechargeableSource: {items: "
           "[Items/Cup/Small]}]}}\n"},
          {"data/Levels/List.yaml",
           "LevelDataCollection:\n  levels:\n    - {experienceRequirement: 5, itemRewards: "
           "[Items/Pot/Pot]}\n"},
          {"data/Orders/List.yaml",
           "OrderContainer:\n  orders:\n    - {items: [{template: Items/Cup/Large}]}\n    - {levelPrerequisite: 2, "
           "items: [{template: Items/Cup/Large}]}\n    - {items: [{template: Items/Pot/Pot}]}\n"}},
         {"data/Orders/List.yaml:3: Large cannot be had by level 1",
          "data/Orders/List.yaml:5: Pot is a source, a collectable or a booster, which no order asks for"}},
        {"the same lists for new and for existing players",
         {{"data/Items/Cup.yaml", cups},
          {"data/Variables.yaml", "- {name: Experience, IntVariable: {}}\n- {name: Level, IntVariable: {}}\n"},
          {"data/Levels/New.yaml",
           "LevelDataCollection:\n  levels:\n    - {experienceRequirement: 10}\n    - {experienceRequirement: 20}\n"},
          {"data/Levels/Old.yaml",
           "LevelDataCollection:\n  levels:\n    - {experienceRequirement: 10}\n    - {experienceRequirement: 25}\n"},
          {"data/Orders/New.yaml", Orders("{rewardGold: 5, items: [{template: Items/Cup/Small}]}")},
          {"data/Orders/Old.yaml", Orders("{rewardGold: 5, items: [{template: Items/Cup/Small}]}\n    - "
                                          "{rewardGold: 5, items: [{template: Items/Cup/Small}]}")},
          {"blueprints/progress.yaml",
           "name: Progress\ncomponents:\n  - LevelProgressionManager: {m_Experience: Variables/Experience, m_Level: "
           "Variables/Level, m_OldLevelDataCollection: Levels/Old, m_NewLevelDataCollection: Levels/New}\n"
           "  - OrderManager: {m_NewOrderContainer: Orders/New, m_OldOrderContainer: Orders/Old}\n"}},
         {"data/Levels/Old.yaml:4: the levels of Levels/New and Levels/Old are the same, one for one, but level 2 "
          "differs",
          "data/Orders/Old.yaml:4: the orders of Orders/New and Orders/Old are the same, one for one, but they hold 1 "
          "and 2"}},
        {"a box hands out for sure only its first items and its list",
         {{"data/Items/Cup.yaml", cups + Cup("Large", 102, 2)},
          {"data/Items/Box.yaml",
           "- {name: Chain, ItemChain: {id: 2}}\n- {name: Crate, ItemTemplate: {id: 201, m_Components: [ChainMember: "
           "{chain: Items/Box/Chain}, IconRenderer: {icon: icons/unknown}, BoxSource: {items: [Items/Cup/Small]}]}}\n"
           "- {name: Hamper, ItemTemplate: {id: 202, m_Components: [ChainMember: {chain: Items/Box/Chain, level: 2}, "
           "IconRenderer: {icon: icons/unknown}, DeterministicBoxSource: {items: [Items/Cup/Small, "
           "Items/Cup/Small]}]}}\n"},
          {"data/Levels/List.yaml",
           "LevelDataCollection:\n  levels:\n    - {experienceRequirement: 5, itemRewards: [Items/Box/Crate]}\n"
           "    - {experienceRequirement: 9, itemRewards: [Items/Box/Hamper]}\n"},
          {"data/Orders/List.yaml",
           "OrderContainer:\n  orders:\n    - {levelPrerequisite: 2, items: [{template: Items/Cup/Large}]}\n"
           "    - {levelPrerequisite: 3, items: [{template: Items/Cup/Large}]}\n"}},
         {"data/Orders/List.yaml:3: Large cannot be had by level 2"}},
        {"rising experience",
         {{"data/Levels/List.yaml",
           "LevelDataCollection:\n  levels:\n    - {experienceRequirement: 10}\n    - {experienceRequirement: 10}\n"}},
         {"data/Levels/List.yaml:1: LevelDataCollection: the experience requirement of level 2 does not rise above "
          "10"}},
        {"chain indexes, the first stage and block ids",
         {{"blueprints/rooms/a.yaml", std::string(kRoomBlueprint)},
          {blocks,
           "- {name: Counter, RoomItemBlock: {blockID: 1, roomItems: [{itemId: 0, unlockType: Free}]}}\n"
           "- {name: Shelf, RoomItemBlock: {blockID: 1, roomItems: [{itemId: 0, unlockType: Gold}]}}\n"},
          {rooms, Room("    - {index: 0, roomChainOrder: First, roomItemBlocks: [Rooms/A/Blocks/Counter]}\n"
                       "    - {index: 2, roomChainOrder: First, roomItemBlocks: [Rooms/A/Blocks/Shelf]}\n")}},
         {rooms + ":5: chain indexes run 0, 1, 2 without a gap, so this one is 1, found 2",
          rooms + ":5: chain 0 is the only chain of the first stage",
          blocks + ":2: block ids are unique in a room, but 1 is also that of Rooms/A/Blocks/Counter",
          blocks + ":2: one variant of a block is free",
          rooms + ":5: each variant names a child of its holder, but Rooms/A/Blocks/Shelf has no holder in the room's "
                  "content"}},
        {"stages, the recustomising panel, variants and the price table",
         {{"blueprints/rooms/a.yaml", std::string(kRoomBlueprint)},
          {blocks,
           "- {name: Counter, RoomItemBlock: {blockID: 1, roomItems: [{itemId: 0, unlockType: Free}, "
           "{itemId: 1, unlockType: Gold}]}}\n"},
          {rooms, Room("    - {index: 0, roomChainOrder: First, roomItemBlocks: [Rooms/A/Blocks/Counter]}\n"
                       "    - {index: 1, roomChainOrder: Third}\n    - {index: 2, roomChainOrder: Second}\n"
                       "    - {index: 3, roomChainOrder: Fourth}\n    - {index: 4, roomChainOrder: Fourth}\n")},
          {"data/Rooms/List.yaml",
           "RoomIterationVariant: {rooms: [Rooms/A/Room], previews: [icons/unknown], roomIterationVarIndexes: [1]}\n"},
          {"data/Rooms/Table.yaml", "RoomDataContainer: {roomData: [{unlockType: Gold}]}\n"}},
         {rooms + ":6: stages rise with the chain index",
          rooms + ":8: a chain index is below 4, as panel 4 serves recustomising, found 4",
          blocks + ":1: a variant names a child of its holder, but Counter has no child 1: it has 1",
          rooms + ":4: the price table Rooms/Table has a row for each block, but it has no row 1 for "}},
        {"a room's picture, its own price rows and the room that a repeat names",
         {{"blueprints/rooms/a.yaml", std::string(kRoomBlueprint)},
          {blocks, "- {name: Counter, RoomItemBlock: {blockID: 1, roomItems: [{itemId: 0, unlockType: Free}]}}\n"},
          {rooms, Room("    - {index: 0, roomChainOrder: First, roomItemBlocks: [Rooms/A/Blocks/Counter]}\n")},
          {"blueprints/rooms/b.yaml",
           "name: B\nchildren:\n  - name: Shelf\n    components: [RoomItemBlockHolder: {roomItemBlock: "
           "Rooms/B/Blocks/Shelf}]\n    children:\n      - name: Oak\n        children:\n          - name: Cup\n"
           "            components: [ChoiceBasedRoomItem: {m_ItemToBind: Rooms/A/Blocks/Counter}]\n"
           "            children: [{name: Teal}]\n"},
          {"data/Rooms/B/Blocks.yaml",
           "- {name: Shelf, RoomItemBlock: {blockID: 1, roomItems: [{itemId: 0, unlockType: Free}]}}\n"},
          {"data/Rooms/B/Room.yaml",
           "Room:\n  roomBlueprint: rooms/b\n  RoomChains:\n    - {index: 0, roomChainOrder: "
           "First, roomItemBlocks: [Rooms/B/Blocks/Shelf]}\n"},
          {"data/Rooms/List.yaml",
           "RoomIterationVariant:\n  rooms: [Rooms/A/Room, Rooms/B/Room]\n  previews: "
           "[icons/unknown]\n  roomIterationVarIndexes:\n    - 0\n    - 0\n"},
          {"data/Rooms/Table.yaml", "RoomDataContainer: {roomData: [{unlockType: Gold}, {unlockType: Gold}]}\n"}},
         {"data/Rooms/List.yaml:2: each room has its picture in previews",
          "data/Rooms/List.yaml:6: a room's rows of the price table come after those of the room before, so this one "
          "is 1 or more, found 0",
          "blueprints/rooms/b.yaml:9: a room repeats the choice of an earlier room, named by its place in the list "
          "from 0, but Rooms/A/Blocks/Counter is in room 0, and room 1 is named"}},
        {"no more variants than the picker has slots",
         {{"blueprints/rooms/a.yaml", std::string(kRoomBlueprint)},
          {"blueprints/panel.yaml", std::string(kPanel)},
          {"data/Skeletons/Still.yaml", "SkeletonData: {bones: [{name: root}]}\n"},
          {blocks,
           "- {name: Counter, RoomItemBlock: {blockID: 1, roomItems: [{itemId: 0, unlockType: Gold}, "
           "{itemId: 0, unlockType: Gold}]}}\n"},
          {rooms, Room("    - {index: 0, roomChainOrder: First, roomItemBlocks: [Rooms/A/Blocks/Counter]}\n")}},
         {blocks + ":1: a block has no more variants than the picker has slots (1), found 2",
          blocks + ":1: one variant of a block is free"}},
        {"no payment type 1",
         {{"data/Rooms/Table.yaml", "RoomDataContainer: {roomData: [{unlockType: 1}]}\n"}},
         {"data/Rooms/Table.yaml:1:", "expected one of Free, Gold, Diamond, Rewarded"}},
        {"a card for each item",
         {{"data/Shop.yaml",
           "- name: Deals\n  ShopSection:\n    ShopItems:\n"
           "      - ResourceShop: {m_ResourcesType: Gold, m_PaymentData: {quantity: 5}}\n"
           "      - ResourceShop: {m_ResourcesType: Gold, m_PaymentData: {quantity: 9}}\n"},
          {"scenes/Shop.yaml", fmt::format("- name: Cards\n  components: [Canvas, ShopSectionUI: {{m_ShopSection: "
                                           "Shop/Deals, m_Canvas: .}}]\n  children: [{}]\n",
                                           kCard)}},
         {"data/Shop.yaml:5: a shop section has a card for each item, but Shop/Deals shows 1 of its 2 items on node "
          "'Cards'"}},
        {"one BundleId to each flash-sale item",
         {{"data/Items/Cup.yaml", cups},
          {"data/Shop.yaml",
           "- name: Sale\n  ShopSection:\n    ShopItems:\n"
           "      - RenewableShopItem: {BundleId: 1, m_RenewOptions: [Items/Cup/Small], m_PaymentData: {quantity: 1}}\n"
           "      - RenewableShopItem: {BundleId: 1, m_RenewOptions: [Items/Cup/Small], m_PaymentData: {quantity: "
           "1}}\n"}},
         {"data/Shop.yaml:5: no two flash-sale items share a BundleId, but 1 is also that of item 1 of Shop/Sale"}},
        {"a box for each item",
         {{"data/Items/Cup.yaml", cups + Cup("Large", 102, 2)},
          {"blueprints/page.yaml",
           "name: Page\ncomponents: [CataloguePopup: {m_ChainPanels: [./Chain, ./Second], chainNameText: ./Title, "
           "m_SplitText: ./Title, m_SplitImage: ./Split}]\nchildren:\n  - {name: Title, components: [Text]}\n"
           "  - {name: Split, components: [Image]}\n  - {name: Chain, children: [name: Box]}\n"
           "  - {name: Second, children: [name: Box]}\n"}},
         {"data/Items/Cup.yaml:1: a catalogue row has a box for each item, but Items/Cup/Chain has levels: 2 and the "
          "row of 'Page' has 1"}},
        {"named scenes and inline sprites",
         {{"scenes.yaml", "- Splash\n"},
          {"scenes/Splash.yaml",
           "- {name: Loader, components: [SceneLoader: {sceneName: Nowhere}]}\n"
           "- {name: Label, components: [Text: {text: \"Costs <sprite name=NOTHING>\"}]}\n"
           "- {name: Next, components: [SceneLoader: {useBuildIndex: true, buildIndex: 3}]}\n"}},
         {"scenes/Splash.yaml:1: there is no scene 'Nowhere'",
          "scenes/Splash.yaml:2: the text shows the sprite icons/nothing, which does not exist",
          "scenes/Splash.yaml:3: there is no scene number 3 in scenes.yaml, which has 1"}},
        {"named variables",
         {{"data/Variables.yaml", "- {name: Level, BoolVariable: {}}\n"}},
         {"data/Variables.yaml:1: the game looks up 'Level' as an IntVariable",
          "the game looks up the LongVariable 'GameTime', which is not among the variables"}},
        {"named sprites and nodes",
         {{"blueprints/badge.yaml", "name: Badge\ncomponents: [Image: {sprite: icons/nothing}]\n"},
          {"blueprints/label.yaml", "name: Label\ncomponents: [Toggle: {onNode: ./Mark}]\n"}},
         {"blueprints/badge.yaml:2:", "icons/nothing", "blueprints/label.yaml:2:", "there is no node './Mark'"}},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it, the parameter in the report of a failed test would be a dump of the struct's bytes
// instead of the rule.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.rule;
}

// Holds no state, and exists to give the test its GetParam. Whatever a test needs is made in its
// body, so the cases can run in any order or alone.
class CheckContentTest : public testing::TestWithParam<Case> {};

// Runs once for each case. The files must be complete before the process starts, and the exit code
// is checked before the text, since the messages only mean something once the program has refused
// the content.
TEST_P(CheckContentTest, RefusesTheBreachWithItsFileAndLine) {
    // Declared before the process and therefore destroyed after it, so the folder object outlives
    // the program that reads from it.
    const TemporaryFolder content;
    for (const auto& [path, text] : GetParam().files) {
        // An output stream makes no folders, and a failed opening would pass unnoticed here,
        // leaving the program to check content without that file. Folders shared by several files
        // are no trouble, because create_directories accepts those that exist. For a file at the
        // top, such as scenes.yaml, the parent is the content folder itself.
        std::filesystem::create_directories((content.Path() / path).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement. A
        // named stream that lived on past the start of the process could leave text in its buffer
        // that the program would not see.
        std::ofstream(content.Path() / path) << text;
    }
    Process program({Program("check-content"), "--content", content.Path().string()});
    // Exactly 1 is asked for, so a run that ends with any other code does not count as a refusal.
    // The assertion ends the test at once and shows the whole output, which tells more than a list
    // of messages not found.
    ASSERT_EQ(program.ExitCode(), 1) << program.Output();
    // A copy of its own, because the loop below cuts pieces out of it.
    std::string output = program.Output();
    // The path with its symbolic links resolved, which can differ from the one passed to the
    // program where the temporary folder lies behind a link. The slash at the end goes with the
    // prefix, so that what remains is "data/Items/Cup.yaml" and not "/data/Items/Cup.yaml".
    const std::string prefix = std::filesystem::weakly_canonical(content.Path()).string() + "/";
    // Removes every occurrence, not just the first, because a path can also stand in the middle of
    // a message, where the prefix would break up the text looked for. With the prefix "/tmp/x/",
    // the output "/tmp/x/a and /tmp/x/b" becomes "a and b". The loop ends because the prefix is
    // never empty, so each pass shortens the output.
    for (size_t at = output.find(prefix); at != std::string::npos; at = output.find(prefix))
        output.erase(at, prefix.size());
    // An expectation rather than an assertion, so one run lists all the messages that are absent.
    // The match is of plain text, not of a pattern, so the brackets in "slots (1)" and the dots in
    // file names stand for themselves.
    for (const std::string& breach : GetParam().breaches) EXPECT_THAT(output, HasSubstr(breach));
}

// Names each test after its rule instead of its number, so that it can be picked with a filter and
// keeps its name when cases are added before it. GoogleTest takes only letters, digits and
// underscores here: "a chain member" becomes "a_chain_member".
std::string RuleName(const testing::TestParamInfo<Case>& param) {
    std::string name;
    // Replaces character by character without joining neighbours, so a comma and a space give two
    // underscores. The cast matters because std::isalnum is undefined for a negative value, which
    // a plain char can hold for anything outside ASCII.
    for (const char c : param.param.rule) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Without this the parameterised test would have no cases to run. ValuesIn copies the elements, so
// the vector that Cases returns need not live on.
INSTANTIATE_TEST_SUITE_P(EachRule, CheckContentTest, testing::ValuesIn(Cases()), RuleName);

}  // namespace
}  // namespace ContentCheck
