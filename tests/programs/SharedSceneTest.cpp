/*
 * Drives the complete shipped game through a Session and checks what the player would see, hear or
 * feel, partly by calling the game's managers and events directly. The fixture waits for the
 * board, clears the new player's panel and hints away, and records sounds and haptic pulses
 * through the host's observers. Tests of saved settings let a second pass before Restart() and
 * then wait for the board again. After each test the session's log must be free of errors, so a
 * test can fail there even when its own checks hold.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "economy/levels/LevelProgressionManager.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "events/accessors/Level.h"
#include "events/saving/SerializationContext.h"
#include "items/components/Roles.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/saves/InitialSave.h"
#include "playtest/Gestures.h"
#include "playtest/Session.h"
#include "playtest/Target.h"
#include "programs/ShippedGame.h"
#include "shell/developer/SandboxMode.h"
#include "shell/feedback/SoundManager.h"
#include "shell/flights/ItemAnimator.h"
#include "shell/popup/LevelPopup.h"
#include "shell/popup/Popup.h"
#include "shell/tutorial/Tutorial.h"
#include "support/Folders.h"

namespace Playtest {
namespace {

using namespace Engine;
using OrrinTemplateProjects::UI::Popup;
using testing::SizeIs;
using Tutorials::Tutorial;
using Utility::ResourceType;

/// The game as it ships, once it shows the board: for what a script can neither cause nor hear.
class SharedSceneTest : public testing::Test {
protected:
    SharedSceneTest() {
        m_Session.Wait(8);
        // A new player's panel and hints would be in the way.
        Gestures(m_Session).Hold(Target("Board/HowToPlay/Card/Continue").TouchPoint(), Gestures::kTapSeconds);
        m_Session.Wait(1);
        Tutorial::HideAll();
        m_Session.Wait(1);
    }
    void TearDown() override { EXPECT_EQ(m_Session.Log().FirstError(), std::nullopt); }

    // Looks the path up again at each call, so it can be used after a restart too.
    static SceneNode& Node(const std::string& path) { return Target("Shared/" + path).Node(); }

    /// Throws if the node cannot be touched.
    void Tap(const std::string& path) {
        Gestures(m_Session).Hold(Target("Shared/" + path).TouchPoint(), Gestures::kTapSeconds);
        m_Session.Wait(1);
    }

    HostOptions Options() {
        HostOptions options = Testing::ShippedGame(m_Folder.Path());
        options.unixMilliseconds = 1'768'478'400'000;
        options.audio.observer = [this](const PlayedSound& sound) { m_Clips.push_back(sound.clip); };
        options.haptics = [this](HapticPulse /*pulse*/) { ++m_Pulses; };
        return options;
    }

    Testing::TemporaryFolder m_Folder;
    std::vector<std::string> m_Clips;
    int m_Pulses = 0;
    // Stays last: Options() hands out the folder and observers that write to m_Clips and m_Pulses,
    // so these must exist before the session starts and outlive it. Members are built in this
    // order and destroyed in reverse.
    Session m_Session{Options()};
};

TEST_F(SharedSceneTest, EveryOccasionHasASoundOfItsOwn) {
    using Sounds::Sound;
    auto& manager = *Node("Feedback").GetComponent<Sounds::SoundManager>();
    std::set<std::string> heard;
    // An ASSERT in a lambda leaves only the lambda, so after a silent sound the loop goes on with
    // the next field. Inserting into heard fails for a clip that is already in it.
    const auto expectNew = [&](Ref<Sound> sound) {
        m_Clips.clear();
        manager.PlayOneShot(sound);
        ASSERT_THAT(m_Clips, SizeIs(1));
        EXPECT_TRUE(heard.insert(m_Clips[0]).second) << m_Clips[0];
    };

    for (const Field& field : TypeRegistry::Get().Of(manager).Fields()) {
        SCOPED_TRACE(field.name);
        // The field is found by reflection, so a sound added to the manager is covered without a
        // change here. The type id has to be compared before the pointer may be cast.
        const void* value = field.locate(AddressOf(manager));
        if (field.type->id == typeid(Ref<Sound>)) expectNew(*static_cast<const Ref<Sound>*>(value));
        if (field.type->id == typeid(std::vector<Ref<Sound>>)) {
            const auto& scale = *static_cast<const std::vector<Ref<Sound>>*>(value);
            EXPECT_GE(scale.size(), 10) << "the lowest merges of the longest chain would be silent";
            // Starts the comparison afresh, so a note may repeat a clip of an earlier field but
            // not one of its own scale.
            heard.clear();
            for (const Ref<Sound> sound : scale) expectNew(sound);
        }
    }
}

TEST_F(SharedSceneTest, EachSwitchOfTheGearSilencesItsOwnFeedback) {
    const auto expectFeedback = [this](size_t sounds, int pulses) {
        // The taps on the menu may make sounds of their own, so both records are emptied before
        // the two events go out.
        m_Clips.clear();
        m_Pulses = 0;
        UI::PopupExitEvent::Get().SendGlobal();
        RaziduveGiveHapticEvent::Get(1, 1).SendGlobal();
        EXPECT_THAT(m_Clips, SizeIs(sounds));
        EXPECT_EQ(m_Pulses, pulses);
    };
    const std::string menu = "Hud/Top/Bar/Buttons/Settings/";

    Tap(menu + "Gear");
    expectFeedback(1, 1);
    Tap(menu + "Sound");
    expectFeedback(0, 1);
    Tap(menu + "Haptics");
    expectFeedback(0, 0);

    m_Session.Restart(0);
    m_Session.Wait(8);
    expectFeedback(0, 0);
}

TEST_F(SharedSceneTest, AResourceFliesWithItsPictureToItsCounter) {
    const std::tuple<ResourceType, std::string, std::string> cases[] = {
        {ResourceType::Gold, "icons/gold", "Gold/Icon"},
        {ResourceType::Energy, "icons/energy", "Energy/Counter/Icon"},
        {ResourceType::Diamond, "icons/diamond", "Diamond/Icon"},
        {ResourceType::Experience, "icons/experience", "Level/Star"},
    };
    for (const auto& [type, picture, counter] : cases) {
        SCOPED_TRACE(picture);
        Shop::ItemAnimator::MoveResourceFromToBar(type, {540, 900, 0});
        auto flying = Node("Flights").GetComponentsInChildren<Image>();
        // Icons that are switched off are dropped here. Exactly one left also means that the
        // picture of the case before is no longer shown beside it.
        std::erase_if(flying, [](Ref<Image> icon) { return !icon->Enabled(); });
        ASSERT_THAT(flying, SizeIs(1));
        EXPECT_EQ(flying[0]->GetSprite(), Resources::Load<Sprite>(picture));
        EXPECT_EQ(WhyHidden(flying[0]->Node()), std::nullopt);

        m_Session.Wait(1);
        const Vec2 goal = Node("Hud/Top/Bar/" + counter).GetTransform().WorldBounds().Center();
        EXPECT_LT(glm::distance(Vec2(flying[0]->GetTransform().Position()), goal), 5);
    }
}

TEST_F(SharedSceneTest, ASpotlightWaitsUntilThePopupIsClosedWhicheverCameFirst) {
    const auto levelUp = [] {
        const UI::LevelPopup::Content content({{Resources::Load<Sprite>("icons/cup")}}, false);
        Shop::ShowPopupEvent<UI::LevelPopup>::Get(content).SendGlobal();
    };
    const auto hint = [] {
        Transform& target = Node("Hud/Bottom/Bar/Inventory").GetTransform();
        Tutorial::SetFocusTarget(target, 0.2F, 0);
        Tutorial::HandClick(target, kEndless);
    };
    using Step = void (*)();
    // Both lambdas capture nothing and so convert to one pointer type, which lets the loop run
    // them in either order.
    for (const auto& [first, second] : {std::pair<Step, Step>{levelUp, hint}, {hint, levelUp}}) {
        first();
        m_Session.Wait(1);
        second();
        // Asked before any more time has passed, so the touch must be refused from the moment both
        // are there.
        EXPECT_FALSE(Tutorial::Instance()->IsRaycastLocationValid({540, 1800}));
        m_Session.Wait(1);
        EXPECT_NE(WhyHidden(Node("Tutorial/Hand")), std::nullopt);

        Tap("Popup/Panel/Content/LevelUp/Footer/Continue");
        m_Session.Wait(1);
        EXPECT_FALSE(Popup::IsShowing());
        EXPECT_EQ(WhyHidden(Node("Tutorial/Hand")), std::nullopt);
        // The popup is gone and the spotlight now rests on Inventory, so a tap on Room must be
        // refused.
        EXPECT_ANY_THROW(Tap("Hud/Bottom/Bar/Room"));
        Tutorial::HideAll();
    }

    // A hint without a spotlight may be about the popup itself.
    levelUp();
    Tutorial::ShowHand();
    m_Session.Wait(1);
    EXPECT_EQ(WhyHidden(Node("Tutorial/Hand")), std::nullopt);
}

TEST_F(SharedSceneTest, AtAndPastTheTopOfTheLevelTableTheLevelInfoShowsWhatTheLastLevelUpGave) {
    const size_t rows = LevelProgression::LevelProgressionManager::Instance()->Levels().size();
    // The top itself, and a player above a table that has since become shorter.
    for (const size_t level : {rows + 1, rows + 4}) {
        // A table of 10 rows leads from level 1 to level 11, so rows + 1 is the top and rows + 4
        // lies beyond it.
        SCOPED_TRACE(level);
        LevelProgression::Level::Variable()->SetValue(static_cast<int>(level));
        // Played on for a moment, so that the level is saved before the game is killed.
        m_Session.Wait(1);
        m_Session.Restart(0);
        m_Session.Wait(8);

        std::vector<Ref<Sprite>> last;
        for (const auto& reward : LevelProgression::LevelProgressionManager::Instance()->Levels().back().itemRewards) {
            last.push_back(reward->Template()->GetComponent<BoardManagement::IItemIcon>()->GetIcon());
        }
        // Two empty lists would be equal, so the comparison below proves something only if there
        // are rewards.
        ASSERT_FALSE(last.empty());

        Tap("Hud/Top/Bar/Level");
        SceneNode& tray = Node("Popup/Panel/Content/LevelInfo/Rewards/Tray");
        std::vector<Ref<Sprite>> shown;
        for (const Ref<Image> slot : tray.GetComponentsInChildren<Image>()) {
            // The search also returns the image of the tray itself, which is no reward, and slots
            // that show nothing are hidden.
            if (&slot->Node() != &tray && WhyHidden(slot->Node()) == std::nullopt) shown.push_back(slot->GetSprite());
        }
        EXPECT_EQ(shown, last);
        Tap("Popup/Panel/Exit");
    }
}

TEST_F(SharedSceneTest, OnlyInSandboxModeDoesAGameWithoutTheDebugSceneLoadIt) {
    const auto debugScenes = [] {
        return std::ranges::count(SceneManager::Get().Scenes(), "Debug",
                                  [](const auto& scene) { return scene->Name(); });
    };
    EXPECT_EQ(debugScenes(), 0);

    Sandbox::SandboxMode::Variable()->SetValue(true);
    m_Session.Wait(1);
    // The mode takes effect at launch, so it needs the second above to be saved and this restart
    // to be felt.
    m_Session.Restart(0);
    m_Session.Wait(8);
    EXPECT_EQ(debugScenes(), 1);
}

TEST_F(SharedSceneTest, TheDatabaseHasWholeChainsAndEverySharedPicture) {
    using namespace AssetManagement;
    RuntimeDatabase& database = *RuntimeDatabase::Instance();
    ASSERT_FALSE(database.GetItemTemplates().empty());
    for (const Ref<ItemTemplate> item : database.GetItemTemplates()) {
        SCOPED_TRACE(item->visibleName);
        // A template must be found again by its id, its chain by the chain's id, and the template
        // once more by its level in the chain; two templates sharing an id or a level would fail
        // here.
        EXPECT_EQ(database.GetItemTemplate(item->id), item);
        EXPECT_EQ(database.GetItemChain(item->Chain()->id), item->Chain());
        EXPECT_EQ(database.GetLevelOf(item->Chain(), item->Level()), item);
    }

    for (const Field& field : TypeRegistry::Get().Of(database).Fields()) {
        SCOPED_TRACE(field.name);
        const void* value = field.locate(AddressOf(database));
        if (field.type->id == typeid(Ref<Sprite>)) {
            EXPECT_TRUE(*static_cast<const Ref<Sprite>*>(value));
        } else if (field.type->id == typeid(Ref<Material>)) {
            EXPECT_TRUE(*static_cast<const Ref<Material>*>(value));
        }
    }
}

TEST_F(SharedSceneTest, TheRecordsOfTheStartingBoardReadBack) {
    using namespace BoardManagement;
    constexpr size_t kSlots = 63;
    const SerializationContext& save = SerializationContext::Default();
    int items = 0;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const std::string record = save.GetString(SlotKey("board", slot));
        // An empty slot has an empty record, which holds no item to read.
        if (record.empty()) continue;
        SCOPED_TRACE(record);
        ++items;
        const auto item = JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(record);
        // The text has to survive reading and writing unchanged, and the instance must carry its
        // own version of each component of its template.
        EXPECT_EQ(JsonSerialization::Serialize(*item), record);
        EXPECT_EQ(item->Template()->Components().NotOverriddenBy(item->Components()).Count(), 0);
    }
    // Without an item in any slot the loop would check nothing and pass.
    EXPECT_GT(items, 0);
}

}  // namespace
}  // namespace Playtest
