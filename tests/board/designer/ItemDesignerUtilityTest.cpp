/*
 * Pins what the item designer offers its users: which component classes can be added to an item,
 * which fields of a class are shown and under what labels, and how a managed reference becomes a
 * record's type tag. The lists come from the type registry and from marks on classes and fields,
 * so the tests register types of their own and compare complete lists of names. The board fixture
 * supplies the registry, and the list of classes is built once and then kept, which makes the
 * moment of registration matter.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/boosters/DropBoosters.h"
#include "board/boosters/ShapeShifter.h"
#include "board/boosters/TapBoosters.h"
#include "board/components/Collectable.h"
#include "board/components/IconRenderer.h"
#include "board/designer/ItemDesignerEvents.h"
#include "board/designer/ItemDesignerUtility.h"
#include "board/sources/AutoDrop.h"
#include "board/sources/BoxSource.h"
#include "board/sources/ChestSource.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/RechargeableSource.h"
#include "engine/core/ClassName.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {
namespace {

using ItemDesigner::ComponentGroup;
using ItemDesigner::ComponentGroupAttribute;
using ItemDesigner::ItemDesignerEvents;
using ItemDesigner::ItemDesignerUtility;
using ItemDesigner::ShowInDesignerAttribute;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Only the running game adds it.
struct Scaffold final : ItemComponent {
    // Scaffold is registered like the others and could be made, yet kAll lacks it: this mark on
    // the class is what has to keep it off the list.
    static void Describe(TypeInfo<Scaffold>& type) { type.ClassMarks().Add(ItemDesigner::RuntimeOnlyAttribute{}); }
    std::string_view GetTypeName() const override { return "Tests.Scaffold, GameLogic"; }
};

/// Registered after the list has been built.
struct Latecomer final : ItemComponent {
    // It carries no mark, so only the late moment of its registration can keep it off the list.
    std::string_view GetTypeName() const override { return "Tests.Latecomer, GameLogic"; }
};

// Holds the complete expected list, from which the tests derive the shorter ones by leaving names
// out.
class ItemDesignerUtilityTest : public BoardTest {
protected:
    // Scaffold goes in through the base constructor, before a test body can have the list built.
    // Added later it would be absent for the same reason as Latecomer, and its mark would go
    // untested.
    ItemDesignerUtilityTest() : BoardTest([](TypeRegistry& types) { types.Add<Scaffold>(); }) {}

    // Turns types into simple class names and keeps their order, so the comparisons check the
    // order as well as the members.
    static std::vector<std::string> Names(const std::vector<const Type*>& types) {
        std::vector<std::string> names;
        names.reserve(types.size());
        for (const Type* type : types) names.push_back(Engine::SimpleClassName(type->Id()));
        return names;
    }

    // The 20 names are in alphabetical order except for the placeholder Mock, which comes last. A
    // new component class that the designer may offer has to be entered here at its alphabetical
    // place, and in withoutSources below unless it is a source.
    static inline const std::vector<std::string> kAll = {"AutoDrop",
                                                         "BoxSource",
                                                         "Bubble",
                                                         "ChainMember",
                                                         "ChestSource",
                                                         "Collectable",
                                                         "DeterministicBoxSource",
                                                         "Draggable",
                                                         "Duplicator",
                                                         "EnergyBoost",
                                                         "Hidden",
                                                         "IconRenderer",
                                                         "Locked",
                                                         "OrderCandidate",
                                                         "RechargeableSource",
                                                         "ShapeShifter",
                                                         "SuperChargedEffect",
                                                         "SuperCharger",
                                                         "TimeSkipper",
                                                         "Mock"};
};

TEST_F(ItemDesignerUtilityTest, ListsEveryComponentClassThatCanBeMadeOnceForTheRunWithThePlaceholderLast) {
    ItemDesignerUtility::ValidateComponentTypes();
    EXPECT_THAT(Names(ItemDesignerUtility::ComponentTypes()), ElementsAreArray(kAll));

    // The second validation must find the list already built and leave it alone. If it built the
    // list anew, Latecomer would turn up in it.
    TypeRegistry::Get().Add<Latecomer>();
    ItemDesignerUtility::ValidateComponentTypes();
    EXPECT_THAT(Names(ItemDesignerUtility::ComponentTypes()), ElementsAreArray(kAll));
}

TEST_F(ItemDesignerUtilityTest, OffersTheClassesThatAreMissingAndOnlyOneOfTheSources) {
    // The collection form looks at the components an item has. Neither of these two belongs to a
    // group, so each takes away its own name and no other.
    ComponentCollection components;
    components.Add(std::make_shared<ChainMember>());
    components.Add(std::make_shared<IconRenderer>());
    std::vector<std::string> others = kAll;
    std::erase(others, "ChainMember");
    std::erase(others, "IconRenderer");
    EXPECT_THAT(Names(ItemDesignerUtility::GetAvailableComponentTypes(components)), ElementsAreArray(others));

    // What is left of the 20 names when the five sources are taken out: 15, still in the order of
    // kAll.
    const std::vector<std::string> withoutSources = {
        "Bubble",       "ChainMember",  "Collectable", "Draggable",      "Duplicator",   "EnergyBoost",
        "Hidden",       "IconRenderer", "Locked",      "OrderCandidate", "ShapeShifter", "SuperChargedEffect",
        "SuperCharger", "TimeSkipper",  "Mock"};
    // The second form takes bare types instead of a collection. One source rules out its whole
    // group, so BoxSource also removes AutoDrop, ChestSource and the other two.
    const Type* box[] = {&TypeOf<BoxSource>()};
    EXPECT_THAT(Names(ItemDesignerUtility::GetAvailableComponentTypes(box)), ElementsAreArray(withoutSources));
    // The counterpart: ChainMember is in no group, so 20 - 1 = 19 classes remain.
    const Type* member[] = {&TypeOf<ChainMember>()};
    EXPECT_EQ(ItemDesignerUtility::GetAvailableComponentTypes(member).size(), kAll.size() - 1);
}

TEST_F(ItemDesignerUtilityTest, OnlyTheFiveSourcesBelongToAGroup) {
    // An empty collection rules nothing out, so the loop goes over the full list, sources
    // included.
    for (const Type* type : ItemDesignerUtility::GetAvailableComponentTypes(ComponentCollection())) {
        const auto* group = type->GetMarks().Find<ComponentGroupAttribute>();
        const bool isSource = type == &TypeOf<AutoDrop>() || type == &TypeOf<BoxSource>() ||
                              type == &TypeOf<ChestSource>() || type == &TypeOf<DeterministicBoxSource>() ||
                              type == &TypeOf<RechargeableSource>();
        // A class without the group mark counts as NONE. That way a class that is marked by
        // mistake fails here just as a source that lost its mark does.
        EXPECT_EQ(group ? group->group : ComponentGroup::NONE, isSource ? ComponentGroup::SOURCE : ComponentGroup::NONE)
            << type->Name();
    }
}

TEST_F(ItemDesignerUtilityTest, ShowsTheMarkedFieldsUnderTheDesignersLabelsInTheOrderOfTheDescription) {
    // The order matters because it is the one the fields are returned in: the two item lists come
    // before the numbers of the source itself.
    const auto exposed = ItemDesignerUtility::GetExposedFields(TypeOf<RechargeableSource>());
    std::vector<std::string> fields;
    fields.reserve(exposed.size());
    // Field name and label are joined into one string, so that a single comparison covers the
    // order, the names and the labels.
    for (const auto& [field, shown] : exposed) fields.push_back(field->name + " " + shown->name);
    EXPECT_THAT(fields, ElementsAre("startingItems Starting Items", "items Generated Items",
                                    "energyConsumption Energy Consumption", "spawnCount Spawn Count",
                                    "rechargeTime Recharge Time [min]"));

    // One row per field, with the texts the designer shows. A label need not follow the field
    // name, as with cooldownTime and "Cooldown Minutes", and an empty string means that the mark
    // carries no text, as for m_Components. Only the chain of a ChainMember asks for a notice when
    // it changes. The field names are looked up exactly as written, so the odd capitals of
    // OpenTime or MaxLevel count.
    const struct {
        const Type& type;
        const char* field;
        const char* label;
        const char* tooltip;
        bool notifyOnChange;
    } cases[] = {
        {TypeOf<ItemChain>(), "visibleName", "Visible Name", "The name visible to the end user", false},
        {TypeOf<ItemChain>(), "givesExperience", "Gives Experience",
         "Whether merging items of this chain gives the player experience or not", false},
        {TypeOf<ItemChain>(), "debugCode", "Debug Code", "Debug code can be used in place of item icons for debugging",
         false},
        {TypeOf<ItemChain>(), "debugColor", "Debug Color", "Debug text color", false},
        {TypeOf<ItemTemplate>(), "id", "Id", "", false},
        {TypeOf<ItemTemplate>(), "visibleName", "Visible Name", "The name visible to the end user", false},
        {TypeOf<ItemTemplate>(), "OverrideDescription", "Override Description", "", false},
        {TypeOf<ItemTemplate>(), "visibleDescription", "Visible Description", "The description visible to the end user",
         false},
        {TypeOf<ItemTemplate>(), "m_Components", "", "", false},
        {TypeOf<AutoDrop>(), "capacity", "Capacity", "", false},
        {TypeOf<AutoDrop>(), "cooldownTime", "Cooldown Minutes", "", false},
        {TypeOf<BoxSource>(), "spawnCount", "Spawn Count", "The box source disappears after this many spawns", false},
        {TypeOf<ChainMember>(), "chain", "Item Chain", "Item chain that contains this item", true},
        {TypeOf<ChainMember>(), "level", "Level", "Level of this item in the item chain", false},
        {TypeOf<ChestSource>(), "OpenTime", "Open Time", "The chest source unlocks after this time in minutes", false},
        {TypeOf<ChestSource>(), "spawnCount", "Spawn Count", "The chest source disappears after this many spawns",
         false},
        {TypeOf<Collectable>(), "resourceType", "Resource Type", "The resource type to be gained", false},
        {TypeOf<Collectable>(), "amount", "Amount", "The amount of resource that will be gained", false},
        {TypeOf<DeterministicBoxSource>(), "items", "Items", "Items to be generated in order", false},
        {TypeOf<IconRenderer>(), "icon", "Icon", "Icon that will be visible for this item on the board", false},
        {TypeOf<IconRenderer>(), "scaleOnBoard", "Scale On Board", "Icon can be scaled just for this item on the board",
         false},
        {TypeOf<RechargeableSource>(), "energyConsumption", "Energy Consumption", "Energy usage per spawn", false},
        {TypeOf<RechargeableSource>(), "spawnCount", "Spawn Count",
         "The source needs to recharge after this many spawns", false},
        {TypeOf<RechargeableSource>(), "rechargeTime", "Recharge Time [min]", "", false},
        {TypeOf<Duplicator>(), "MaxLevel", "Max Level", "", false},
        {TypeOf<Duplicator>(), "CanDuplicateSources", "Can Duplicate Sources", "", false},
        {TypeOf<EnergyBoost>(), "Minutes", "Minutes", "Infinite energy duration", false},
        {TypeOf<TimeSkipper>(), "Minutes", "Minutes", "", false},
        {TypeOf<ShapeShifter>(), "targetTemplate", "Converts Into", "Upon being destroyed, this item will be spawned",
         false},
        {TypeOf<BoxSource>(), "startingItems", "Starting Items",
         "Items to be generated at first, before randomized items", false},
        {TypeOf<ChestSource>(), "items", "Generated Items",
         "Items to be generated along with their randomization weights", false},
    };
    for (const auto& each : cases) {
        // Kept in a variable because the iterator found below points into it; a search in a
        // temporary would leave nothing to point at.
        const auto exposedOfType = ItemDesignerUtility::GetExposedFields(each.type);
        const auto found = std::ranges::find(exposedOfType, std::string_view(each.field),
                                             [](const auto& pair) { return std::string_view(pair.first->name); });
        // It has to be an ASSERT: the next line dereferences the iterator, which must not happen
        // at the end of the range.
        ASSERT_NE(found, exposedOfType.end()) << each.type.Name() << "." << each.field;
        const ShowInDesignerAttribute& shown = *found->second;
        EXPECT_EQ(shown.name, each.label) << each.field;
        EXPECT_EQ(shown.tooltip, each.tooltip) << each.field;
        EXPECT_EQ(shown.notifyOnChange, each.notifyOnChange) << each.field;
    }
    // What the designer is not to show carries no mark.
    EXPECT_EQ(TypeOf<RechargeableSource>().FindField("spawnCountRemaining")->marks.Find<ShowInDesignerAttribute>(),
              nullptr);
}

TEST_F(ItemDesignerUtilityTest, TurnsAManagedReferenceIntoTheTagOfARecord) {
    // The two halves change places around the space: "GameLogic X" becomes "X, GameLogic", the
    // form that the "$type" entries of saved records have.
    EXPECT_EQ(ItemDesignerUtility::ManagedRefTypeToAsmQualified("GameLogic BoardManagement.Components.ChainMember"),
              "BoardManagement.Components.ChainMember, GameLogic");
    // Without a space there is no class name to take, and the call throws instead of returning
    // half a tag.
    EXPECT_THROW(ItemDesignerUtility::ManagedRefTypeToAsmQualified("GameLogic"), std::invalid_argument);
}

TEST_F(ItemDesignerUtilityTest, TheTreeRefreshCanBeRaisedWithNobodyListening) {
    // Raised before anything is assigned: an event without a listener has to do nothing and must
    // not fail.
    ItemDesignerEvents::ItemTreeNeedsRefresh()();
    int raised = 0;
    // The accessor hands out the same event at each call, so the handler assigned here is the one
    // that the next line raises. The count of 1 also shows that the earlier raise was not kept for
    // it.
    ItemDesignerEvents::ItemTreeNeedsRefresh() = {Engine::Owner::None(), [&raised] { ++raised; }};
    ItemDesignerEvents::ItemTreeNeedsRefresh()();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace BoardManagement
