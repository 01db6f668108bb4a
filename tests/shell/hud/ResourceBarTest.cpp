/*
 * Checks the resource bar at the top of the screen together with scene navigation: which of its
 * parts show in which scene, where its buttons lead, and where its counters are. The fixture
 * launches a bar made of plain nodes, and the tests tap them or request scenes, then compare a
 * line of text from Shown. A tap is followed by a wait, so that transitions are over before
 * anything is read. The popup test puts its own listeners in place of the windows and controls
 * whether one opens.
 */
#include "shell/hud/ResourcePopupContent.h"
#include "shell/navigation/NavigationTest.h"
#include "shell/popup/LevelPopup.h"

namespace UI {
namespace {

using SceneManagement::SceneId;
using ResourceRequest = Shop::ShowPopupEvent<ResourceManagement::ResourcePopup>;
using LevelRequest = Shop::ShowPopupEvent<LevelPopup>;

/// The bar is written ahead of the scene manager, whose answers it must still see.
class ResourceBarTest : public SceneManagement::NavigationTest {
protected:
    ResourceBarTest() {
        // One node may fill several fields: Energy is both a button and a bar. Exit and Header
        // start inactive, and the sign in the header starts out of place by 300, so the tests can
        // see that they are brought in.
        Launch(R"(
- name: Top
  components:
    - Canvas: {sortingOrder: 20}
    - GraphicRaycaster
    - HorizontalLayoutGroup
    - ResourceBarManager: {m_ExperienceButton: ./Level, m_EnergyButton: ./Energy, m_EnergyBar: ./Energy,
                           m_GoldBar: ./Gold, m_GemButton: ./Diamond, m_DiamondBar: ./Diamond, m_ShopButton: ./Shop,
                           m_ExitRoot: ./Exit, m_ExitButton: ./Exit, m_SettingsRoot: ./Gear, m_ShopHeader: ./Header}
  children:
    - {name: Gold}
    - {name: Diamond, rect: {size: 100}, components: [Image, Button]}
    - {name: Level, rect: {size: 100}, components: [Image, Button]}
    - {name: Energy, rect: {size: 100}, components: [Image, Button]}
    - {name: Shop, rect: {size: 100}, components: [Image, Button]}
    - {name: Exit, active: false, rect: {size: 100, scale: 0}, components: [Image, Button]}
    - {name: Gear}
    - {name: Header, active: false, children: [{name: Sign, components: [UITranslateAnim: {offset: [0, 300, 0]}]}]})");
    }

    /// What is shown beside the gold and the diamonds.
    static std::string Shown() {
        // Names come in the order of this list, so expected texts must keep to it. The navigation
        // bar is added at the end, as it decides whether the player can leave without the exit.
        std::string names;
        for (const std::string name : {"Level", "Energy", "Shop", "Exit", "Gear", "Header"}) {
            if (Node("Top/" + name).ActiveSelf()) names += name + " ";
        }
        return names + (IsBarIn() ? "with" : "without") + " navigation";
    }

    void TapAndSettle(const char* path) {
        Tap(path);
        Play(kSettleSeconds);
    }
};

TEST_F(ResourceBarTest, FitsItselfToEachRequestedSceneAndTheExitLeadsBack) {
    const std::string usual = "Level Energy Shop Gear with navigation";
    // The second case begins in Room, where the first one ended, yet its exit leads to Board, so
    // the exit does not simply return to the scene before.
    const std::tuple<SceneId, std::string, std::string> cases[] = {
        {SceneId::Catalogue, "Level Energy Exit without navigation", "Room"},
        {SceneId::Shop, "Exit Gear Header without navigation", "Board"},
    };
    for (const auto& [scene, shown, exitLeadsTo] : cases) {
        GoTo(scene);
        EXPECT_EQ(Shown(), shown);
        // The sign slides to 0 for the shop and rests at 300 otherwise.
        EXPECT_EQ(Get<Transform>("Top/Header/Sign").AnchoredPosition().y, scene == SceneId::Shop ? 0 : 300);

        // This request is turned down with an error, and the bar must not fit itself to a scene
        // that is not shown.
        GoTo(SceneId::Debug);
        m_Log.Take(LogLevel::Error, "is not valid");
        EXPECT_EQ(Shown(), shown);

        TapAndSettle("Top/Exit");
        EXPECT_EQ(ShownScenes(), exitLeadsTo);
        EXPECT_EQ(Shown(), usual);
    }
}

TEST_F(ResourceBarTest, TheDiamondsOpenTheShopUnderTheBarAsItIsButNeverWithoutAWayOut) {
    const std::string usual = Shown();
    // Opened this way, the shop leaves the bar as it was, unlike a direct request, which brings in
    // the exit and the header. The navigation bar is still there to leave by.
    TapAndSettle("Top/Diamond");
    EXPECT_EQ(ShownScenes(), "Shop");
    EXPECT_EQ(Shown(), usual);

    GoTo(SceneId::Catalogue);
    TapAndSettle("Top/Diamond");
    // The catalogue has no navigation bar, so the exit has to remain.
    EXPECT_EQ(Shown(), "Level Energy Exit without navigation");

    TapAndSettle("Top/Exit");
    // Now neither the exit nor the navigation bar is on screen. Opening the shop has to bring the
    // navigation back, which is why the usual text is expected again.
    SceneManagement::ToggleNavigationBarVisibilityEvent::Get(false).SendGlobal();
    TapAndSettle("Top/Diamond");
    EXPECT_EQ(ShownScenes(), "Shop");
    EXPECT_EQ(Shown(), usual);
}

TEST_F(ResourceBarTest, OpensOnePopupAtATimeAndIsNotHeldUpByOneThatNeverOpened) {
    std::vector<std::string> asked;
    // Records the request but opens nothing, so the bar must not count a popup as open merely
    // because it asked for one.
    Listen<ResourceRequest>([&](ResourceRequest& evt) {
        EXPECT_EQ(evt.ContentAs<ResourceManagement::ResourcePopupContent>().resourceType, ResourceType::Energy);
        asked.emplace_back("energy");
    });
    Listen<LevelRequest>([&](LevelRequest& evt) {
        const auto& content = evt.ContentAs<LevelPopup::Content>();
        EXPECT_TRUE(content.IsInfo && !content.RewardImages);
        asked.emplace_back("level");
        // Here a window does open, and the two taps that follow the first on Level must have no
        // effect while it is up.
        Show(m_A);
    });

    for (const char* button : {"Top/Energy", "Top/Level", "Top/Level", "Top/Energy"}) TapAndSettle(button);
    EXPECT_THAT(asked, testing::ElementsAre("energy", "level"));

    // The first of these comes while the window is still closing.
    SendExit(0);
    // Both are asked for again: energy despite the closing window, and level because the energy
    // request once more opened nothing.
    for (const char* button : {"Top/Energy", "Top/Level"}) TapAndSettle(button);
    EXPECT_THAT(asked, testing::ElementsAre("energy", "level", "energy", "level"));
}

TEST_F(ResourceBarTest, SaysWhereEachCounterIs) {
    // With no counter for the type, the question comes back with a null transform.
    EXPECT_FALSE(GetResourceUITransform::Get(ResourceType::None).SendGlobal()->transform);
    // Experience has no node of its own name; its place is that of the level button.
    const std::pair<ResourceType, const char*> cases[] = {{ResourceType::Gold, "Gold"},
                                                          {ResourceType::Energy, "Energy"},
                                                          {ResourceType::Experience, "Level"},
                                                          {ResourceType::Diamond, "Diamond"}};
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(GetResourceUITransform::Get(type).SendGlobal()->transform->Name(), name);
    }
}

}  // namespace
}  // namespace UI
