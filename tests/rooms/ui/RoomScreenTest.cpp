/*
 * Drives the room screen through its panels, recustomise buttons and pointer input, and checks
 * what is shown, what gold is left and which events go out. LaunchScreen builds the screen from a
 * scene and answers the payment and ad requests in place of the rest of the game, while other
 * listeners record purchases, experience and shortages in the fixture's members. Scenes and stored
 * values that the launch depends on have to be in place before it. A test that restarts the game
 * calls Relaunch and then LaunchScreen again, and so sees what was stored.
 */
#include <filesystem>
#include <set>

#include "engine/input/Input.h"
#include "events/records/AdEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/SceneEvents.h"
#include "rooms/RoomsTest.h"
#include "rooms/ui/RecustomizeButton.h"
#include "rooms/ui/RoomUIManager.h"
#include "rooms/ui/RoomUpgradePanel.h"
#include "shell/navigation/GameScenes.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/TutorialOverlay.h"
#include "support/Folders.h"

namespace Rooms::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The fixture's rooms on the game's own room screen: a panel for each chain, the recustomise panel, the pool of
/// buttons, the popups and their window. Gold and diamonds are paid from the variables, and an ad is watched to its
/// end unless `m_AdFails`.
class RoomScreenTest : public RoomsTest {
protected:
    // Copies the game's own blueprints into the test's content folder, so that the panels under
    // test are the real ones. copy_file without options throws if its target exists, so a file
    // that the base fixture already writes can't be listed here.
    RoomScreenTest() {
        for (const char* file : {"blueprints/rooms/upgrade_panel.yaml", "blueprints/rooms/recustomize_button.yaml",
                                 "blueprints/shell/ping.yaml", "blueprints/shell/popup.yaml",
                                 "blueprints/ui/button.yaml", "data/Skeletons/Ping.yaml"}) {
            const auto to = m_Folder.Path() / "content" / file;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(Testing::SourceFolder() / "content" / file, to);
        }
        WriteContent("data/Spotlight.yaml", "Material: {}");
    }

    // The recording members are not cleared here, so after a second launch within one test they
    // hold the entries of both runs.
    void LaunchScreen() {
        AddScene(Testing::kTutorialOverlay, "Shared");
        Launch(R"(- name: Database
  components: [RuntimeDatabase: {folders: [], m_NullSprite: icons/unknown}]
- {name: Popup, blueprint: shell/popup}
- {name: Input, components: [InputDispatcher]}
- name: Screen
  components:
    - Canvas
    - CanvasScaler
    - GraphicRaycaster
    - RoomUIManager:
        m_UnlockNewRoomPanel: ./NextRoom
        m_ComingSoonPanel: ./ComingSoon
        m_RecustomizeButtonBlueprint: rooms/recustomize_button
        m_RoomCustomizationPanels: [./Panels/Chain0, ./Panels/Chain1, ./Panels/Chain2, ./Panels/Chain3,
                                    ./Panels/Recustomize]
        m_LoadingImage: ./Loading
        m_RoomCanvas: ./Buttons
  children:
    - {name: Buttons, rect: {anchor: fill}, components: [Canvas]}
    - name: Panels
      rect: {anchor: fill}
      children:
        - {name: Chain0, blueprint: rooms/upgrade_panel}
        - {name: Chain1, blueprint: rooms/upgrade_panel}
        - {name: Chain2, blueprint: rooms/upgrade_panel}
        - {name: Chain3, blueprint: rooms/upgrade_panel}
        - {name: Recustomize, blueprint: rooms/upgrade_panel}
    - {name: NextRoom}
    - {name: ComingSoon}
    - {name: Loading, components: [Image: {enabled: false}]}
    - name: Popups
      components: [Canvas: {enabled: false}]
      children:
        - name: Insufficient
          components: [LayoutElement: {preferredHeight: 300}, InsufficientPopup: {m_PlayButton: ./Play}]
          children: [{name: Play, rect: {size: 100}, components: [Image, Button]}]
)");
        // A balance below the price returns early with the result untouched, which the panels take
        // as a shortage. A balance equal to the price is enough: 101 gold pays 101 and leaves 0.
        Listen<ResourceManagement::SpendResourceEvent>([](ResourceManagement::SpendResourceEvent& evt) {
            IntVariable& balance = *Var::Get<IntVariable>(evt.type == ResourceType::Gold ? "Gold" : "Diamond");
            if (balance.Value() < evt.amount) return;
            balance.SetValue(balance.Value() - evt.amount);
            evt.result = EventResult::Success;
        });
        // The callback runs inside the request itself, so a test can check the purchase as soon as
        // the button's call returns.
        Listen<Advertisement::RequestRewardedAdEvent>(
            [this](Advertisement::RequestRewardedAdEvent& evt) { m_AdFails ? evt.onFail() : evt.onSuccess(); });
        Listen<LevelProgression::GainExperienceEvent>(
            [this](LevelProgression::GainExperienceEvent& evt) { m_Experience.push_back(evt.amount); });
        Listen<RoomInsufficientResourceEvent>([this](RoomInsufficientResourceEvent&) { ++m_Shortages; });
        // An entry is the block's name, the variant and a mark for a repeated choice, for example
        // "Sofa 2 again".
        Listen<UnlockRoomItemEvent>([this](UnlockRoomItemEvent& evt) {
            m_Unlocks.push_back(fmt::format("{} {}{}", evt.roomItem.roomItemBlock->blockName, evt.roomItem.itemId,
                                            evt.isRecustomize ? " again" : ""));
        });
        Listen<UnlockNewRoomEvent>([this](UnlockNewRoomEvent&) { ++m_NextRoomRequests; });
        // The room is shown after the listeners are in place, so that events sent while it is set
        // up are recorded too.
        ShowRoom();
        Step(2);
    }

    /// The game's scene manager, which shows the room once all scenes are loaded. The hold gesture works only there.
    void AddSceneManager() {
        // Must run before LaunchScreen, so that the manager's scene is there when the engine
        // launches.
        WriteContent("blueprints/button.yaml", Testing::GameScenes::kButton);
        WriteContent("data/Ping.yaml", Testing::GameScenes::kPingSkeleton);
        std::string shared(Testing::GameScenes::kShared);
        const std::string_view manager = "SceneTransitionManager: {";
        // The setting goes in directly behind the opening brace, ahead of the manager's own ones.
        // The searched text, with its single space, has to occur in kShared for the insertion to
        // land there.
        shared.insert(shared.find(manager) + manager.size(), "m_InitialScene: Room, ");
        AddScene(shared, "Shared");
    }

    static RoomUpgradePanel& Panel(const std::string& name) { return Get<RoomUpgradePanel>("Screen/Panels/" + name); }
    // The Unlock view sells the block; the Picker view offers its variants.
    static bool Shows(const std::string& panel, const char* view = "Unlock") {
        return Node("Screen/Panels/" + panel + "/" + view).ActiveSelf();
    }
    static std::string TextOf(const std::string& path) { return Get<Text>("Screen/Panels/" + path).GetText(); }
    static IntVariable& Gold() { return *Var::Get<IntVariable>("Gold"); }
    static RoomUIManager& Screen() { return *RoomUIManager::Instance(); }

    /// Buys blocks through their panels, with gold enough, and waits for the next block of the chain.
    void BuyThroughPanel(const std::string& panel, int variant = 0) {
        // The balance is set, not added to, so afterwards 10000 minus the balance is what this
        // purchase cost, variant included.
        Gold().SetValue(10000);
        Panel(panel).UnlockPanelButton();
        // A block without a choice is bought by the first press and opens no picker, in which case
        // `variant` has no effect.
        if (Shows(panel, "Picker")) {
            Panel(panel).PreviewItemUpgrade(variant);
            Panel(panel).UpgradeItemButton();
        }
        Play(1.5);
    }

    bool m_AdFails = false;
    int m_Shortages = 0;
    int m_NextRoomRequests = 0;
    // One entry per gain, zero amounts included, so the length tells how often experience was
    // granted.
    std::vector<int> m_Experience;
    std::vector<std::string> m_Unlocks;
};

TEST_F(RoomScreenTest, AnUnlockPanelNamesTheBlockAndItsPriceAndPingsOnceGoldSuffices) {
    LaunchScreen();
    EXPECT_TRUE(Shows("Chain0"));
    EXPECT_FALSE(Shows("Chain1"));
    EXPECT_EQ(TextOf("Chain0/Unlock/Name"), "SIGN");
    EXPECT_EQ(TextOf("Chain0/Unlock/Price/Cost"), "100");
    EXPECT_EQ(TextOf("Chain0/Unlock/Experience/Amount"), "0");

    std::vector<SceneManagement::SceneId> pings;
    Listen<SceneManagement::PingSceneEvent>(
        [&pings](SceneManagement::PingSceneEvent& evt) { pings.push_back(evt.sceneId); });
    // The price is 100 and the ping marks the crossing: 99 sends nothing, 100 sends one, and 150
    // sends no other because the gold sufficed before.
    Gold().SetValue(99);
    EXPECT_THAT(pings, IsEmpty());
    Gold().SetValue(100);
    Gold().SetValue(150);
    EXPECT_THAT(pings, ElementsAre(SceneManagement::SceneId::Room));

    // Gold that comes back while the last ping shrinks away brings the ping back to stay.
    const Transform& ping = Node("Screen/Panels/Chain0/Unlock/Ping").GetTransform();
    EXPECT_FLOAT_EQ(ping.LocalScale().x, 0.2F);
    Gold().SetValue(99);
    // 0.2 is the ping's full scale. The loop ends at the first frame below it, and the check
    // against 0 proves that the ping is still shrinking, not gone, when the gold returns.
    for (int frame = 0; frame < 300 && ping.LocalScale().x >= 0.2F; ++frame) Step();
    ASSERT_GT(ping.LocalScale().x, 0);
    Gold().SetValue(150);
    Play(1);
    EXPECT_FLOAT_EQ(ping.LocalScale().x, 0.2F);
    // Going from 99 to 150 is a second crossing, hence the second event.
    EXPECT_THAT(pings, ElementsAre(SceneManagement::SceneId::Room, SceneManagement::SceneId::Room));

    // Short of gold: the popup is asked for and the board is pinged; the block stays where it was.
    Gold().SetValue(40);
    Panel("Chain0").UnlockPanelButton();
    EXPECT_EQ(m_Shortages, 1);
    EXPECT_EQ(pings.back(), SceneManagement::SceneId::Board);
    EXPECT_THAT(m_Unlocks, IsEmpty());
    // -1 stands for no active chain; a refused purchase must not make its chain the active one.
    EXPECT_EQ(RoomUIManager::ActivePanelId(), -1);
    EXPECT_FALSE(Store().GetBool(RoomUpgradePanel::BlockUnlockedKey(0, 10), false));
}

TEST_F(RoomScreenTest, ABlockNameIsShownInCapitalsWhateverItsAlphabet) {
    LaunchScreen();
    const Ref<RoomItemBlock> sign = Block("A", "Sign");
    // The cases cover letters that a byte-wise or ASCII conversion would miss. ÿ has its capital
    // far outside its own block (U+00FF to U+0178), and ß stays as it is instead of growing into
    // two letters.
    for (const auto& [name, shown] : {std::pair("Café crème", "CAFÉ CRÈME"), std::pair("Łódź ÿ", "ŁÓDŹ Ÿ"),
                                      std::pair("Straße 2", "STRAßE 2"), std::pair("чай ψ", "ЧАЙ Ψ")}) {
        sign->blockName = name;
        // The panel is set up again for the same block so that it takes over the changed name.
        InitRoomItemPanelEvent::Get(0, sign, false).SendGlobal();
        EXPECT_EQ(TextOf("Chain0/Unlock/Name"), shown);
    }
}

TEST_F(RoomScreenTest, AnUnlockPanelTooBigToKeepInsideTheScreenIsStillPlaced) {
    LaunchScreen();
    Transform& panel = Node("Screen/Panels/Chain0/Unlock").GetTransform();
    // Wider than the screen, the panel can't have both edges inside, so the limits for its
    // position cross. The expected x is half its width, 1200 / 2 = 600.
    panel.SetSize({1200, 400});
    InitRoomItemPanelEvent::Get(0, Block("A", "Sign"), false).SendGlobal();
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(600, 1200));
}

TEST_F(RoomScreenTest, ABlockWithSeveralVariantsIsPaidTwiceAndEarnsItsExperienceOnce) {
    LaunchScreen();
    BuyThroughPanel("Chain0");
    EXPECT_THAT(m_Unlocks, ElementsAre("Sign 0"));
    EXPECT_THAT(m_Experience, ElementsAre(0));
    EXPECT_EQ(Gold().Value(), 10000 - 100);
    EXPECT_EQ(TextOf("Chain0/Unlock/Name"), "SOFA");

    // Exactly the sofa's price, so the first payment leaves nothing for a variant.
    Gold().SetValue(101);
    Panel("Chain0").UnlockPanelButton();
    EXPECT_EQ(Gold().Value(), 0);
    Play(0.5);
    EXPECT_TRUE(Shows("Chain0", "Picker"));
    EXPECT_FALSE(Shows("Chain0"));
    EXPECT_TRUE(RoomUIManager::OnCustomization());
    // The sofa is paid for but not yet announced: the unlock event waits for the choice of a
    // variant.
    EXPECT_THAT(m_Unlocks, ElementsAre("Sign 0"));

    // The third variant costs 20 gold, which the player no longer has: the picker stays open with its choice.
    Panel("Chain0").PreviewItemUpgrade(2);
    Panel("Chain0").UpgradeItemButton();
    EXPECT_EQ(m_Shortages, 1);
    EXPECT_TRUE(Shows("Chain0", "Picker"));

    Gold().SetValue(20);
    Panel("Chain0").UpgradeItemButton();
    EXPECT_THAT(m_Unlocks, ElementsAre("Sign 0", "Sofa 2"));
    // The sofa adds a single entry of 1 although it took two payments; the 0 is the sign's.
    EXPECT_THAT(m_Experience, ElementsAre(0, 1));
    EXPECT_EQ(Gold().Value(), 0);
    Play(0.5);
    EXPECT_FALSE(Shows("Chain0", "Picker"));
}

TEST_F(RoomScreenTest, AGameStoppedBetweenTheTwoPaymentsReopensThePickerWithoutAskingAgain) {
    LaunchScreen();
    BuyThroughPanel("Chain0");
    Gold().SetValue(101);
    Panel("Chain0").UnlockPanelButton();
    // Writes the variables out before the restart, so that the new run starts with the 0 gold left
    // by the first payment.
    Variable::SavePrefsStore();
    Step();
    Relaunch();
    LaunchScreen();
    Play(0.5);
    EXPECT_TRUE(Shows("Chain0", "Picker"));
    EXPECT_EQ(Gold().Value(), 0);
    // With no gold, asking for the first price again would count as a shortage; none is counted,
    // so the payment was remembered.
    Panel("Chain0").UnlockPanelButton();
    EXPECT_EQ(m_Shortages, 0);
}

TEST_F(RoomScreenTest, ARewardedBlockIsBoughtByAnAdThatIsWatchedToItsEnd) {
    LaunchScreen();
    // Changed on the loaded block without setting up the panel again, so the button has to look at
    // the payment type when it is pressed. Zero gold rules out a purchase by the ordinary way.
    Block("A", "Sign")->unlockType = PaymentType::Rewarded;
    Gold().SetValue(0);
    m_AdFails = true;
    Panel("Chain0").UnlockPanelButton();
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "RW Fail"), 1);
    EXPECT_THAT(m_Unlocks, IsEmpty());
    m_AdFails = false;
    // The failed ad must leave the panel usable, since the same button is pressed again here.
    Panel("Chain0").UnlockPanelButton();
    EXPECT_THAT(m_Unlocks, ElementsAre("Sign 0"));
}

TEST_F(RoomScreenTest, AnActiveChainThatOffersNothingAtStartCountsAsNone) {
    // Each pair is the stored chain and the one expected after the restart. Chains 1 and 3 have no
    // block on offer yet and fall back to -1, while chain 0 offers the sign and is kept.
    for (const auto& [stored, kept] : {std::pair(1, -1), std::pair(3, -1), std::pair(0, 0)}) {
        RoomUIManager::SetActivePanelId(stored);
        Step();
        Relaunch();
        LaunchScreen();
        EXPECT_EQ(RoomUIManager::ActivePanelId(), kept) << stored;
        EXPECT_TRUE(Shows("Chain0")) << stored;
    }
}

TEST_F(RoomScreenTest, ABlockKeepsOneRecustomiseButtonAndThePoolEndsAtTwentyFive) {
    LaunchScreen();
    EXPECT_EQ(Screen().FreeButtonCount(), RoomUIManager::kRecustomizeButtonCount);
    BuyThroughPanel("Chain0");
    BuyThroughPanel("Chain0", 1);
    // Two purchases but one button: the sofa has variants to change between, the sign has not.
    EXPECT_EQ(Screen().PlacedButtonCount(), 1);

    // Choosing again through the button's picker.
    const Ref<RecustomizeButton> button = Node("Screen/Buttons").Children().back()->GetComponent<RecustomizeButton>();
    // The last child is taken to be the button just placed; this check stops the test if it is an
    // idle one.
    ASSERT_TRUE(button->IsActive());
    button->Node().GetComponent<Button>()->OnClick().Invoke();
    Play(0.5);
    EXPECT_TRUE(Shows("Recustomize", "Picker"));
    Gold().SetValue(100);
    Panel("Recustomize").PreviewItemUpgrade(2);
    Panel("Recustomize").UpgradeItemButton();
    EXPECT_THAT(m_Unlocks, ElementsAre("Sign 0", "Sofa 1", "Sofa 2 again"));
    EXPECT_THAT(m_Experience, ElementsAre(0, 1));
    // Choosing again costs the variant's 20 alone, 100 - 20 = 80, without the sofa's own price and
    // without new experience.
    EXPECT_EQ(Gold().Value(), 80);
    EXPECT_EQ(Screen().PlacedButtonCount(), 1);

    // 25 new blocks meet a pool of 25 that has one button on the sofa. The first 24 fill it, and
    // the last one finds none and logs the error.
    for (int id = 100; id < 125; ++id) {
        auto& block = Resources::Create<RoomItemBlock>();
        block.blockID = id;
        // Two items give the block a choice, without which it would have no use for a button.
        block.roomItems.resize(2);
        Screen().EnableRecustomizeButton(&block);
    }
    EXPECT_EQ(Screen().PlacedButtonCount(), RoomUIManager::kRecustomizeButtonCount);
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "cant find available customize button"), 1);
    Screen().ResetActiveRecustButtons();
    EXPECT_EQ(Screen().FreeButtonCount(), RoomUIManager::kRecustomizeButtonCount);
}

TEST_F(RoomScreenTest, AHoldShowsTheRecustomiseButtonsAndTheSecondPressWhileTheyShowPutsThemAway) {
    AddSceneManager();
    LaunchScreen();
    // Called by hand in place of the loading sequence, because the manager's scene is what enables
    // the hold.
    SceneManagement::SceneTransitionManager::Instance()->OnAllScenesLoaded();
    // The sofa, with its three variants, arms the gesture; the next chains' panels then allow it.
    BuyThroughPanel("Chain0");
    BuyThroughPanel("Chain0", 1);
    std::vector<bool> shown;
    Listen<EnableRecustomizeButtonsEvent>(
        [&shown](EnableRecustomizeButtonsEvent& evt) { shown.push_back(evt.enable); });
    const auto& loading = Get<Image>("Screen/Loading");
    const Vec2 finger(1000, 1850);

    // Let go after 2 s: the loading image was at the finger from 0.5 s on, and the next hold starts again from 0.
    Press(finger);
    // The image is due at 0.5 s: it is still hidden at 0.3 s and visible at 0.3 + 0.4 = 0.7 s.
    // Another 1.3 s makes the 2 s hold.
    Play(0.3);
    EXPECT_FALSE(loading.Enabled());
    Play(0.4);
    EXPECT_TRUE(loading.Enabled());
    EXPECT_EQ(Vec2(loading.GetTransform().Position()), finger + Vec2(0, 1));
    Play(1.3);
    Release();
    EXPECT_FALSE(loading.Enabled());
    Press(finger);
    // If the earlier 2 s were carried over, this hold would reach 3.5 s and show the buttons, as
    // 2.4 s does below.
    Play(1.5);
    Release();
    EXPECT_THAT(shown, IsEmpty());

    // Taps that are over within one frame begin while the buttons are hidden, so they are not counted either.
    for (int tap = 0; tap < 2; ++tap) {
        // Press and release are posted before the same step, so the whole tap is handled in one
        // frame.
        Input::Post(PointerPressed{finger});
        Input::Post(PointerReleased{finger});
        Step();
    }
    Press(finger);
    Play(2.4);
    Release();
    EXPECT_THAT(shown, ElementsAre(true));
    EXPECT_FALSE(loading.Enabled());
    // The first tap with the buttons showing changes nothing; the second sends the event that
    // hides them.
    Tap(finger);
    EXPECT_THAT(shown, ElementsAre(true));
    Tap(finger);
    EXPECT_THAT(shown, ElementsAre(true, false));
    EXPECT_EQ(RoomUIManager::ActivePanelId(), -1);
}

TEST_F(RoomScreenTest, TheNextRoomButtonAnswersOncePerFinishedRoom) {
    LaunchScreen();
    // Stored positions equal to the number of blocks in each chain (2, 1, 2 and 1) make the room
    // finished without buying anything.
    Store().SetInt(RoomItemManager::ChainPositionKey(0, 0), 2);
    for (const auto& [chain, count] : {std::pair(1, 1), std::pair(2, 2), std::pair(3, 1)}) {
        Store().SetInt(RoomItemManager::ChainPositionKey(0, chain), count);
    }
    // The positions have to be pushed before the restart, because the screen finds the finished
    // room as it launches.
    Store().Push();
    Step();
    Relaunch();
    LaunchScreen();
    Screen().UnlockNewRoomButton();
    // The second press comes before the move to the next room has run, and must not send another
    // request.
    Screen().UnlockNewRoomButton();
    EXPECT_EQ(m_NextRoomRequests, 1);
    EXPECT_EQ(RoomUIManager::ActivePanelId(), -1);
    // Time for the move to finish; the door is the first block of the next room's chain 0.
    Play(1.2);
    Step(6);
    EXPECT_TRUE(Shows("Chain0"));
    EXPECT_EQ(TextOf("Chain0/Unlock/Name"), "DOOR");
}

TEST_F(RoomScreenTest, TheInsufficientFundsPopupRunsOnlyItsLatestActionAndThatOnce) {
    LaunchScreen();
    int first = 0;
    int second = 0;
    using Show = Shop::ShowPopupEvent<InsufficientPopup>;
    auto& play = Get<Button>("Screen/Popups/Insufficient/Play");
    Show::Get(InsufficientPopup::Content({Owner::None(), [&first] { ++first; }})).SendGlobal();
    // Replaces the first content before the button has been tapped, so the first action must never
    // run.
    Show::Get(InsufficientPopup::Content({Owner::None(), [&second] { ++second; }})).SendGlobal();
    Play(1);
    Tap(play.Node());
    Tap(play.Node());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The first tap disables the button, which is why the second one doesn't run the action again.
    EXPECT_FALSE(play.Enabled());
}

TEST_F(RoomScreenTest, TheTextAnimatorTypesTagsWholeAndTakesTheTextBackAgain) {
    LaunchScreen();
    // Each set holds all the texts the label may show. "<u>a" is missing from the first because
    // the closing tag arrives together with the letter before it, and the sprite tag counts as one
    // step.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"<u>a</u><sprite name=gold>b",
         {"<u>", "<u>a</u>", "<u>a</u><sprite name=gold>", "<u>a</u><sprite name=gold>b"}},
        // No tag of the label's, so its letters are typed one by one.
        {"<b>!", {"", "<", "<b", "<b>", "<b>!"}},
    };
    int seenTexts = 0;
    for (const auto& [text, beginnings] : cases) {
        const std::string name = fmt::format("Wait{}", seenTexts++);
        // Doubled braces are fmt's escape for the literal braces of the scene text.
        AddScene(fmt::format("- {{name: {}, components: [Text, TextAnimator: {{textToAnimate: \"{}\", duration: 1}}]}}",
                             name, text));
        const auto& label = Get<Text>(name);
        std::set<std::string> seen;
        std::vector<size_t> lengths;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            seen.insert(label.GetText());
            lengths.push_back(label.GetText().size());
        }
        // Equal sets prove both that no half-typed tag was ever shown and that no step was
        // skipped.
        EXPECT_EQ(seen, beginnings) << text;
        // Typed to its end in the first second, and taken back in the next.
        EXPECT_EQ(*std::ranges::max_element(lengths), std::string_view(text).size()) << text;
        // The last frame falls in the second half, so a text shorter than the whole shows that it
        // is being taken back.
        EXPECT_LT(lengths.back(), std::string_view(text).size()) << text;
    }
}

}  // namespace
}  // namespace Rooms::UI
