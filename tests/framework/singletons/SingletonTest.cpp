/*
 * Plays small scenes to pin down how a shared instance is found, made, remembered and replaced,
 * for behaviours and for a data asset. Barista registers itself when it is created, while Guest
 * can only be found by a lookup, so the two show where the routes differ. Destruction and scene
 * loads are checked after a stepped frame.
 */
#include "framework/FrameworkTest.h"
#include "framework/singletons/Module.h"
#include "framework/singletons/SingletonDataAsset.h"

namespace OrrinCommon {

class Barista : public SingletonBehaviourOf<Barista> {
    void OnCreate() override { SetupInstance(false); }
};

/// It never registers, so only the lookup can find it.
class Guest : public SingletonBehaviourOf<Guest> {};

class Boiler : public Module<Boiler> {};

class Menu : public SingletonDataAssetOf<Menu> {};

namespace {

using SingletonTest = FrameworkTest<Barista, Guest, Boiler, Menu>;

TEST_F(SingletonTest, TheFirstLookupMakesAMissingInstanceThatOutlivesLoads) {
    WriteContent("scenes/Next.yaml", "[]");
    AddScene("- {name: Old, components: [Boiler]}\n- {name: Also, components: [PersistAcrossScenes]}");
    const Ref<Barista> made = Barista::Instance();
    EXPECT_EQ(Barista::Instance(), made);
    EXPECT_EQ(made->Name(), "Barista_Instance");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Instance of type OrrinCommon.Barista does not exist, creating new"), 1);
    // The generic route names the new node by the full type name, unlike Instance() above. The
    // Guest made here still counts as absent on the next line, because HasInstance() does not
    // search.
    EXPECT_EQ(SingletonBehaviour::GetInstance<Guest>().Name(), "OrrinCommon.Guest_Instance");
    EXPECT_FALSE(Guest::HasInstance());

    Step();
    SceneManager::Get().LoadScene("Next");
    Step();
    EXPECT_TRUE(made && Boiler::HasInstance() && Node("Also").ActiveInHierarchy());

    Relaunch();
    EXPECT_FALSE(Barista::HasInstance());
}

TEST_F(SingletonTest, ADuplicateDestroysItsWholeNode) {
    AddScene("- {name: First, components: [Barista]}\n- {name: Second, components: [Barista, Guest]}");
    // Guest shares the node with the duplicate Barista and is lost with it.
    const Ref<SceneNode> second = Node("Second");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Barista::Instance()->Name(), "First");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "OrrinCommon.Barista already exists. Destroying duplicate."), 1);
}

TEST_F(SingletonTest, TheAnswerStandsUntilAnotherObjectRegisters) {
    AddScene(R"(
- {name: Asleep, active: false, components: [Guest]}
- {name: A, components: [Barista, Guest]}
- {name: B, components: [Guest]}
)");
    // The inactive Guest is passed over although it comes first in the scene.
    EXPECT_EQ(Guest::Instance()->Name(), "A");
    const Ref<Barista> old = Barista::Instance();
    Destroy(Node("A"));
    Step();
    EXPECT_FALSE(Barista::HasInstance());
    // The dead handle stays the answer, and no new instance is made, until B registers below.
    EXPECT_EQ(Barista::Instance().GetHandle(), old.GetHandle());

    Node("B").AddComponent<Barista>();
    EXPECT_EQ(Barista::Instance()->Name(), "B");
}

TEST_F(SingletonTest, AnAssetIsLookedForAgainUntilOneIsLoaded) {
    WriteContent("data/Menus.yaml", "[{name: Summer, Menu: {}}, {name: Winter, Menu: {}}]");
    EXPECT_THROW(Menu::Instance(), MissingReferenceError);

    Resources::LoadAll<Menu>("Menus");
    // The failed lookup above was not remembered. Of two loaded menus the first in the file
    // answers.
    EXPECT_EQ(Menu::Instance().Name(), "Summer");
    EXPECT_EQ(Menu::Find("Winter")->Name(), "Winter");
    EXPECT_FALSE(Menu::Find("winter"));
}

}  // namespace
}  // namespace OrrinCommon
