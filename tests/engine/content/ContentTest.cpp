/*
 * Loads YAML scenes, blueprints and data assets into a small set of sample types and checks the
 * objects that result. The types describe their fields and operations to the registry, which the
 * fixture fills before a test runs. Tests write content files first, then load them through
 * AddScene or Resources, and look the objects up by path. Further tests cover the wired events,
 * cloning, and the unloading of assets, where destruction takes effect at the next Step.
 */
#include "engine/content/BindableEvent.h"
#include "engine/content/Blueprint.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBehaviour.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The gap between the values means that names cannot be matched to values by counting.
enum class Roast { Light, Dark = 64 };

// The virtual destructor makes the type polymorphic for the dynamic casts below, and
// shared_from_this lets a test see whether a copied part is really owned by a shared_ptr.
struct Topping : std::enable_shared_from_this<Topping> {
    virtual ~Topping() = default;
};

// Derives from Topping in C++ but does not declare it with Extends, so the loader refuses it in a
// list of toppings with "Foam is no Topping".
struct Foam : Topping {
    static void Describe(TypeInfo<Foam>& type) { type.Field("height", &Foam::height); }
    float height = 1;
};

// Has no fields, so content may name it bare, as in "toppings: [Cocoa]".
struct Cocoa : Topping {
    static void Describe(TypeInfo<Cocoa>& type) { type.Extends<Topping>(); }
};

// Carries a field besides its base, so a copy that lost the derived part would show in the height.
struct Cream : Topping {
    static void Describe(TypeInfo<Cream>& type) {
        type.Extends<Topping>();
        type.Field("height", &Cream::height);
    }
    float height = 1;
};

struct Price {
    static void Describe(TypeInfo<Price>& type) {
        type.Field("gold", &Price::gold);
        // Lets content write "price: 10" in place of "price: {gold: 10}". Both forms end up in
        // gold.
        type.Shorthand([](const ContentValue& value, Price& out) { value.ReadInto(out.gold); });
    }
    int gold = 0;
};

// A data asset whose references can lead to another recipe, to itself or to a blueprint. Tests use
// it for load order, cycles, copying and unloading.
struct Recipe : DataAsset {
    static void Describe(TypeInfo<Recipe>& type) {
        type.Field("next", &Recipe::next);
        type.Field("price", &Recipe::price);
        type.Field("toppings", &Recipe::toppings);
        type.Field("cup", &Recipe::cup);
        type.Operation("Raise", &Recipe::Raise);
    }
    // Keeps the price that next had at this moment, or -1 without a next. A value of 0 in a
    // neighbour whose file gives a price would mean that the hook ran before that neighbour was
    // read.
    void OnLoaded() override { nextPriceWhenLoaded = next ? next->price.gold : -1; }
    void Raise(int gold) { price.gold += gold; }

    Ref<Recipe> next;
    Price price;
    std::vector<std::shared_ptr<Topping>> toppings;
    Ref<SceneNode> cup;
    int nextPriceWhenLoaded = 0;
};

// A plain interface that is neither a component nor registered. A field of type Ref<IServed> can
// still be filled with a component that implements it.
struct IServed {
    virtual ~IServed() = default;
};

// The component most tests load. It has one field for each kind of value or reference under test,
// and heard records the operations in the order they were called.
struct Cup : SceneBehaviour, IServed {
    static void Describe(TypeInfo<Cup>& type) {
        type.Field("size", &Cup::size);
        type.Field("roast", &Cup::roast);
        type.Field("tint", &Cup::tint);
        type.Field("saucer", &Cup::saucer);
        type.Field("shelf", &Cup::shelf);
        type.Field("served", &Cup::served);
        type.Field("others", &Cup::others);
        type.Field("recipe", &Cup::recipe);
        type.Field("onSip", &Cup::onSip);
        // The same name is registered for two parameter types, and the value that a wired call
        // passes on decides which of them runs.
        type.Operation("Hear", &Cup::HearNumber);
        type.Operation("Hear", &Cup::HearText);
        type.Operation("Ring", &Cup::Ring);
        type.Operation("PutOn", &Cup::PutOn);
    }
    // Throwing here turns a value that could be read but makes no sense into a content error,
    // which carries the file, the line and the class.
    void OnValidate() override {
        if (size < 0) throw std::invalid_argument("the size is negative");
    }
    void HearNumber(int number) { heard.push_back(fmt::format("number {}", number)); }
    void HearText(const std::string& text) { heard.push_back("text " + text); }
    void Ring() { heard.emplace_back("ring"); }
    void PutOn(Ref<SceneNode> node) { saucer = node; }

    int size = 1;
    Roast roast = Roast::Light;
    Color tint;
    Ref<SceneNode> saucer;
    Ref<Transform> shelf;
    Ref<IServed> served;
    std::vector<Ref<Cup>> others;
    Ref<Recipe> recipe;
    BindableEvent<int> onSip;
    std::vector<std::string> heard;
};

// Describes nothing itself, yet content can set Cup's fields on it, and a lookup for Cup finds it
// too.
struct Mug : Cup {};

class ContentTest : public Testing::EngineTest {
protected:
    // Topping and IServed are left out, as content never creates them by name.
    ContentTest() : EngineTest([](TypeRegistry& types) { types.Add<Cup, Mug, Recipe, Foam, Cocoa, Cream>(); }) {}
};

TEST_F(ContentTest, ReadsFieldsAndFollowsPathsInEveryDirection) {
    AddScene(R"(
- name: Tray
  components:
    - Cup: {size: 3, roast: Dark, tint: "#FF000080", saucer: /Table, served: "./Cup1:Mug", others: ./*, enabled: false}
  children:
    - {name: Cup$i, repeat: 2, components: [Cup: {saucer: ..}, Mug: {size: 9}]}
- name: Table
)");
    const auto& cup = Get<Cup>("Tray");
    EXPECT_EQ(cup.size, 3);
    EXPECT_EQ(cup.roast, Roast::Dark);
    EXPECT_EQ(cup.tint, (Color{1, 0, 0, 128 / 255.0F}));
    EXPECT_FALSE(cup.Enabled());
    EXPECT_EQ(cup.saucer.Get(), &Node("Table"));
    EXPECT_EQ(cup.served.As<Mug>()->size, 9);
    // Both children hold a Cup and a Mug, which is a Cup too, but the wildcard takes one component
    // per node, hence two entries.
    EXPECT_THAT(cup.others, ElementsAre(Ref(&Get<Cup>("Tray/Cup0")), Ref(&Get<Cup>("Tray/Cup1"))));
    EXPECT_EQ(cup.others[1]->saucer.Get(), &Node("Tray"));
}

TEST_F(ContentTest, EveryFaultNamesItsFileLineAndField) {
    // The blueprint uses itself, which would never end if the loader did not notice it.
    WriteContent("blueprints/loop.yaml", "children:\n  - {name: Again, blueprint: loop}");
    WriteContent("data/Bad.yaml", "Recipe:\n  toppings: [Foam]");
    WriteContent("data/Gap.yaml", "Recipe:\n  toppings: [Cocoa, ~]");
    WriteContent("data/Latte.yaml", "Recipe:");
    WriteContent("blueprints/cup.yaml", "components: [Cup]");
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Cup: {sise: 1}]", "Test.yaml:2: Cup has no field 'sise'"},
        {"components: [Cup: {size: 1.5}]", "Test.yaml:2: Cup.size: expected a whole number, found '1.5'"},
        {"components: [Cup: {size: 99999999999}]", "Test.yaml:2: Cup.size: expected a whole number"},
        {"components: [Cup: {size: -1}]", "Test.yaml:2: Cup: the size is negative"},
        {"components: [Cup: {roast: Burnt}]", "Cup.roast: expected one of Light, Dark, found 'Burnt'"},
        {"components: [Cup: {tint: red}]", "Test.yaml:2: Cup.tint: expected a colour"},
        {"components: [Cup: {tint: [255, 0, 0]}]", "Test.yaml:2: Cup.tint: expected a colour"},
        {"blueprint: cup\n  components: [Cup: {size: -1}]", "Test.yaml:3: Cup: the size is negative"},
        {"components: [Cup: {shelf: ..}]", "Test.yaml:2: Cup.shelf: there is no node '..'"},
        {"components: [Cup: {recipe: ./Latte}]", "Cup.recipe: there is no Recipe './Latte'"},
        {"components: [Cup: {recipe: Gap}]", "Gap.yaml:2: Recipe.toppings: an entry of the list is empty"},
        {"components: [Cup: {saucer: ./Gone}]", "Test.yaml:2: Cup.saucer: there is no node './Gone'"},
        {"components: [Cup: {saucer: ..}]", "Test.yaml:2: Cup.saucer: there is no node '..'"},
        {"components: [Cup: {served: \".:Mug\"}]", "Cup.served: '.:Mug' has no IServed"},
        {"components: [Cup: {recipe: ../../secret}]", "Cup.recipe: there is no Recipe '../../secret'"},
        {"components: [Cup: {recipe: Bad}]", "data/Bad.yaml:2: Recipe.toppings: Foam is no Topping"},
        {"components: [Cup: {onSip: {call: Cup.Spill}}]", "Test.yaml:2: Cup.onSip: Cup has no operation 'Spill'"},
        {"components: [Cup: {onSip: {call: Cup.PutOn}}]", "Cup.onSip: Cup.PutOn needs a value"},
        {"components: [Cup: {onSip: {call: Cup.Ring, with: 1}}]", "Cup.onSip: the operation takes no value"},
        {"components: [Kettle]", "Test.yaml:2: components: there is no class 'Kettle'"},
        {"components: [Recipe]", "Recipe is no Component"},
        {"rect: {anchor: middle}", "Test.yaml:2: rect.anchor: expected one of top-left,"},
        {"childs: []", "Test.yaml:2: there is no field 'childs'"},
        {"name: B", "Test.yaml:2: 'name' is given twice"},
        {"repeat: 2", "Test.yaml:1: name: two nodes here are named 'A'"},
        {"overrides: {Lid: {active: false}}", "Test.yaml:2: overrides: there is no node 'Lid'"},
        {"blueprint: loop", "loop.yaml:2: blueprint: 'loop' holds itself"},
        {"rect: {size: [1, 2}", "Test.yaml:2: "},
    };
    // Asking for the scene manager first brings anything it creates on first use into the count,
    // so it is not mistaken for a leftover.
    const size_t objects = (SceneManager::Get(), HandleTable::LiveCount());
    for (const auto& [line, message] : cases) {
        // The init-capture gives the lambda a name of its own for the structured binding, which
        // some compilers do not let it capture directly.
        EXPECT_THAT(ContentErrorOf([&line = line] { AddScene("- name: A\n  " + line); }), HasSubstr(message));
    }
    EXPECT_EQ(HandleTable::LiveCount(), objects) << "a failed load leaves nothing behind";
}

// The size goes from 2 in cup to 3 in tray to 4 in the scene, while the roast, which no outer
// layer mentions, stays Dark. Plain uses the same blueprint and must not see the overrides of
// Changed.
TEST_F(ContentTest, BlueprintsNestAndAreOverriddenWhereTheyAreUsed) {
    WriteContent("blueprints/cup.yaml", R"(
rect: {size: [10, 20], position: [0, 0, 7]}
components: [Cup: {size: 2, roast: Dark, saucer: /Saucer}]
children: [{name: Saucer}]
)");
    WriteContent("blueprints/tray.yaml", "children: [{name: Cup, blueprint: cup, components: [Cup: {size: 3}]}]");
    AddScene(R"(
- {name: Plain, blueprint: tray}
- name: Changed
  blueprint: tray
  overrides:
    Cup: {rect: {position: [5, 0]}, components: [Cup: {size: 4}, Mug]}
    Cup/Saucer: {active: false}
)");
    EXPECT_EQ(Get<Cup>("Plain/Cup").size, 3);
    EXPECT_TRUE(Node("Plain/Cup/Saucer").ActiveSelf());

    const auto& cup = Get<Cup>("Changed/Cup");
    EXPECT_EQ(cup.size, 4);
    EXPECT_EQ(cup.roast, Roast::Dark);
    // Inside a blueprint, "/" means the root of that blueprint, not the root of the scene.
    EXPECT_EQ(cup.saucer.Get(), &Node("Changed/Cup/Saucer"));
    EXPECT_FALSE(cup.saucer->ActiveSelf());
    // The overridden position [5, 0] is the centre of a 10 x 20 rect, so its corner is at 0, -10.
    // The override gives no z, so the 7 of the blueprint remains.
    EXPECT_EQ(cup.GetTransform().WorldBounds(), (Rect{0, -10, 10, 20}));
    EXPECT_EQ(cup.GetTransform().Position().z, 7);
    // The override changed the existing Cup in place and added the Mug, which counts as a Cup.
    EXPECT_EQ(cup.Node().GetComponents<Cup>().size(), 2U);
}

// Without "with" a call receives the event's own value, here 5. The number 7 and the quoted "7"
// pick different forms of Hear, and Ring takes no value at all.
TEST_F(ContentTest, WiredCallsPickTheirFormAndSkipTargetsThatAreGone) {
    WriteContent("data/Latte.yaml", "Recipe: {price: 10}");
    AddScene(R"(
- name: A
  components:
    - Cup:
        onSip:
          - {call: Cup.Hear}
          - {call: Cup.Hear, with: 7}
          - {call: Cup.Hear, with: "7"}
          - {call: Cup.Ring}
          - {target: /B, call: Cup.SetEnabled, with: false}
          - {target: Latte, call: Recipe.Raise}
- {name: B, components: [Mug]}
)");
    auto& cup = Get<Cup>("A");
    cup.onSip.Invoke(5);
    EXPECT_THAT(cup.heard, ElementsAre("number 5", "number 7", "text 7", "ring"));
    EXPECT_FALSE(Get<Mug>("B").Enabled());

    Destroy(Node("B"));
    Step();
    cup.onSip.Invoke(1);
    // The price went from 10 to 15 with the first Invoke and to 16 with the second, so the call
    // behind the one whose target is gone still ran.
    EXPECT_EQ(Resources::Load<Recipe>("Latte")->price.gold, 16);
}

// In the first round the listener removes a handler that has not had its turn, which must then
// stay silent, and adds another, which must wait. In the second round that one rings once, while
// the listener adds yet another for later.
TEST_F(ContentTest, ListenersMayComeAndGoWhileTheEventIsRaised) {
    Cup& cup = SceneNode::Create("A").AddComponent<Cup>();
    const auto handler = Bind<&Cup::HearNumber>(&cup);
    cup.onSip.AddListener({&cup, [&](int) {
                               cup.onSip.RemoveListener(handler);
                               cup.onSip.AddListener({&cup, [&cup](int) { cup.Ring(); }});
                           }});
    cup.onSip.AddListener(handler);

    cup.onSip.Invoke(1);
    EXPECT_THAT(cup.heard, ElementsAre());
    cup.onSip.Invoke(2);
    EXPECT_THAT(cup.heard, ElementsAre("ring"));
}

// References to something inside the copied tree move to the copy, and those that lead outside,
// such as /Table, stay. The event's target and its argument follow the same rule, so raising the
// copy's event puts the copy's node on the copy's lid.
TEST_F(ContentTest, ACloneRefersToItselfWhereTheOriginalDid) {
    AddScene(R"(
- name: A
  components:
    - Cup: {size: 4, served: ./Lid, saucer: /Table, onSip: {target: ./Lid, call: Cup.PutOn, with: .}}
  children: [{name: Lid, active: false, rect: {position: [3, 4]}, components: [Mug]}]
- name: Table
)");
    Cup& copy = Instantiate(Get<Cup>("A"), Node("Table"));
    const auto& lid = Get<Mug>("Table/A/Lid");
    copy.onSip.Invoke(0);

    EXPECT_EQ(copy.size, 4);
    EXPECT_EQ(copy.saucer.Get(), &Node("Table"));
    EXPECT_EQ(copy.served.Get(), &lid);
    EXPECT_EQ(lid.saucer.Get(), &copy.Node());
    // The original lid was never told, which shows that the wired call did not reach back to it.
    EXPECT_FALSE(Get<Mug>("A/Lid").saucer);
    EXPECT_FALSE(lid.Node().ActiveSelf());
    EXPECT_EQ(lid.GetTransform().LocalPosition(), Vec3(3, 4, 0));
}

// "Menu" names a file with a list and a folder at once, and LoadAll joins them: Mocha, Latte, then
// Flat from the nested folder.
TEST_F(ContentTest, AssetsLoadOnceByPathOrFolderAndMayReferToEachOther) {
    WriteContent("data/Menu.yaml", R"(
- {name: Mocha, Recipe: {price: 1, next: Menu/Specials/Flat}}
- {name: Latte, Recipe: {price: 2}}
)");
    WriteContent("data/Menu/Specials/Flat.yaml", "Recipe: {price: {gold: 3}, next: Menu/Mocha}");

    const std::vector<Ref<Recipe>> menu = Resources::LoadAll<Recipe>("Menu");
    ASSERT_EQ(menu.size(), 3U);
    EXPECT_EQ(menu[0], Resources::Load<Recipe>("Menu/Mocha"));
    EXPECT_EQ(menu[1]->Name(), "Latte");
    EXPECT_EQ(menu[0]->next->next, menu[0]);
    // Mocha and Flat refer to each other, and still each saw the other's real price in OnLoaded.
    // The hooks therefore run after the fields of the whole group have been read.
    EXPECT_EQ(menu[0]->nextPriceWhenLoaded, 3);
    EXPECT_EQ(menu[2]->nextPriceWhenLoaded, 1);
    // An asset that does not exist gives an empty reference, and an unknown folder an empty list,
    // rather than an error.
    EXPECT_FALSE(Resources::Load<Recipe>("Menu/Tea"));
    EXPECT_THAT(Resources::LoadAll<Recipe>("Nowhere"), ElementsAre());
}

// A slash in a listed name would look like a folder, and a listed Green would share Teas/Green
// with the file of that path. Both are refused with the line of the name.
TEST_F(ContentTest, EveryAssetOfAFolderHasAPathOfItsOwn) {
    WriteContent("data/Menu.yaml", "- {name: Hot/Mocha, Recipe: }");
    WriteContent("data/Teas.yaml", "- {name: Green, Recipe: }");
    WriteContent("data/Teas/Green.yaml", "Recipe:");

    EXPECT_THAT(ContentErrorOf([] { Resources::LoadAll<Recipe>("Menu"); }), HasSubstr("Menu.yaml:1: name: expected"));
    EXPECT_THAT(ContentErrorOf([] { Resources::LoadAll<Recipe>("Teas"); }),
                HasSubstr("Teas.yaml:1: name: 'Green' also has a file of its own"));
}

// The type of the reference decides where a path is looked up: a node field finds the blueprint, a
// Recipe the data file.
TEST_F(ContentTest, AnAssetAndItsBlueprintMayShareAPath) {
    WriteContent("data/Mocha.yaml", "Recipe: {cup: Mocha}");
    WriteContent("blueprints/Mocha.yaml", "components: [Cup]");
    EXPECT_TRUE(Resources::Load<Recipe>("Mocha")->cup->GetComponent<Cup>());
}

TEST_F(ContentTest, ACopiedAssetHasPolymorphicPartsOfItsOwn) {
    WriteContent("data/Mocha.yaml", "Recipe: {next: Mocha, toppings: [Cocoa, Cream: {height: 2}]}");
    const Recipe& original = *Resources::Load<Recipe>("Mocha");
    const Ref<Recipe> copy = Instantiate(original);

    ASSERT_EQ(copy->toppings.size(), 2U);
    EXPECT_TRUE(std::dynamic_pointer_cast<Cocoa>(copy->toppings[0]));
    // The cast throws if the copy lost its derived type, and shared_from_this throws if no
    // shared_ptr owns it.
    EXPECT_EQ(dynamic_cast<Cream&>(*copy->toppings[1]->shared_from_this()).height, 2);
    EXPECT_NE(copy->toppings[1], original.toppings[1]);
    // Unlike a cloned scene object, the copy of an asset that refers to itself goes on referring
    // to the original.
    EXPECT_EQ(copy->next.Get(), &original) << "what it hands out may outlive it";

    Destroy(copy);
    Step();
    EXPECT_FALSE(copy);
}

// Room and Own refer to each other, so counting references alone would keep both alive. They must
// go once the lease on Room ends, together with the blueprint cup, while Shared stays because it
// was also loaded in its own right.
TEST_F(ContentTest, AReleasedAssetIsUnloadedWithAllThatOnlyItNeeded) {
    WriteContent("blueprints/cup.yaml", "components: [Cup: {recipe: Shared}]");
    WriteContent("data/Room.yaml", "Recipe: {cup: cup, next: Own}");
    WriteContent("data/Own.yaml", "Recipe: {next: Room}");
    WriteContent("data/Shared.yaml", "Recipe:");
    const Ref<Recipe> room = Resources::Lease<Recipe>("Room");
    const Ref<Recipe> own = room->next;
    const Ref<SceneNode> cup = room->cup;
    const Ref<Recipe> shared = Resources::Load<Recipe>("Shared");
    // A blueprint held by an asset is a live node, but not active as part of a scene.
    EXPECT_FALSE(cup->ActiveInHierarchy());

    // The lease is still held, so this must unload nothing that Room reaches.
    Resources::UnloadUnused();
    Step();
    EXPECT_TRUE(room && own && cup);

    Resources::Release(room);
    Resources::UnloadUnused();
    // The old objects go at the next Step. A lease taken before that must give a fresh Room with
    // its own cup, not the one about to go.
    const Ref<Recipe> again = Resources::Lease<Recipe>("Room");
    Step();
    EXPECT_FALSE(room || own || cup);
    EXPECT_TRUE(shared && again && again->cup);
}

}  // namespace
}  // namespace Engine
