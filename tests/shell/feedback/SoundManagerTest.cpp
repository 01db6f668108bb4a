/*
 * Checks which sound SoundManager plays for a shell event, and how it picks a source, a volume and
 * a pitch. A test writes its sounds as content first, adds the manager with fields that point to
 * them, sends events and reads the names through Heard. AddSound gives a sound its own volume and
 * Heard turns the volume played back into a name, so m_Names must keep the order of writing. Merge
 * loads its items from chains, so AddChains has to come before it.
 */
#include <cmath>
#include <functional>
#include <utility>

#include <fmt/ranges.h>

#include "events/records/CatalogueEvents.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/RoomEvents.h"
#include "items/StandIns.h"
#include "items/instance/ItemManager.h"
#include "shell/ShellTest.h"
#include "shell/feedback/SoundManager.h"

namespace BoardManagement {
namespace {

using Sounds::Sound;
using Sounds::SoundManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sounds of a test share one clip, and are told apart by their volume.
class SoundManagerTest : public Testing::ShellTest<> {
protected:
    // A power of two, so its multiples are exact floats. Up to 64 sounds stay within a volume of
    // 1.
    static constexpr float kVolumeStep = 1.0F / 64;

    /// Writes a sound, and gives its path.
    std::string AddSound(const std::string& name) {
        // The name goes in before the volume is worked out, so the first sound gets 1/64 and not
        // zero.
        m_Names.push_back(name);
        const float volume = kVolumeStep * static_cast<float>(m_Names.size());
        WriteContent("data/" + name + ".yaml", fmt::format("Sound: {{m_AudioClip: ui/tap, m_Volume: {}}}", volume));
        return name;
    }

    /// Short0 to Short9, as a list.
    std::string AddSounds(std::string_view name, int count) {
        std::vector<std::string> paths;
        paths.reserve(count);
        for (int i = 0; i < count; ++i) paths.push_back(AddSound(fmt::format("{}{}", name, i)));
        return fmt::format("[{}]", fmt::join(paths, ", "));
    }

    static SoundManager& AddManager(std::string_view fields = {}) {
        // Doubled braces come out as single ones, so the fields land inside the map of
        // SoundManager, which is empty by default. The test of turn-taking counts on there being
        // three sources.
        AddScene(fmt::format(
            "- {{name: Sounds, components: [SoundManager: {{{}}}, AudioSource, AudioSource, AudioSource]}}", fields));
        return Get<SoundManager>("Sounds");
    }

    /// The names of the sounds since the last call, with blanks between.
    std::string Heard() {
        std::vector<std::string> names;
        for (const PlayedSound& played : std::exchange(m_Sounds, {})) {
            // A volume of 3/64 gives 3, less one for the index, hence the third name. This holds
            // while the caller's volume is 1, since that multiplies the sound's own. A volume
            // outside the range of the names makes at() throw.
            names.push_back(m_Names.at(std::lround(played.volume / kVolumeStep) - 1));
        }
        return fmt::format("{}", fmt::join(names, " "));
    }

    /// Chains named after their top level: Top8, Top10 and so on.
    void AddChains() {
        for (const int top : {8, 10, 11, 14}) {
            const std::string name = fmt::format("Top{}_", top);
            WriteContent("data/Items/" + name + ".yaml", StandIns::ChainYaml(name, top, top));
        }
        AddScene(StandIns::kDatabase, "Database");
    }

    /// Announces that two items of this level have become one of the next.
    static void Merge(int top, int level) {
        // The slot holds the merged item, one level above the two that went in, while evt->level
        // keeps the level they had. Level 7 of top 8 loads Items/Top8_/Top8_8, so level must stay
        // below top.
        const Ref<BoardSlot> slot = StandIns::AddSlot();
        ItemManager::CreateItem(slot,
                                Resources::Load<ItemTemplate>(fmt::format("Items/Top{0}_/Top{0}_{1}", top, level + 1)));
        const auto evt = MergeEvent::Get({}, slot);
        evt->level = level;
        // The event goes out on two channels, and the tests expect one sound for the pair.
        evt.SendGlobal(Channel::kBoard).SendGlobal();
    }

private:
    std::vector<std::string> m_Names;
};

void Purchase(bool success, int index) {
    const auto evt = Shop::PurchaseItemEvent::Get(success);
    evt->index = index;
    evt.SendGlobal();
}

void Collect(ResourceType type) {
    const auto collectable = std::make_shared<StandIns::Collectable>();
    collectable->resourceType = type;
    CollectableUsedEvent::Get(collectable).SendGlobal();
}

TEST_F(SoundManagerTest, EachEventPlaysItsOwnSound) {
    // The later cases cover the fallbacks: a resource of type None sounds like gold, and purchase
    // indexes 4 and -1, outside the four with sounds of their own, get the general success sound.
    // A failed purchase sounds the same whatever its index, hence the 2, which would have its own
    // sound on success.
    const std::pair<std::string, void (*)()> cases[] = {
        {"m_RewardEarnedSound", [] { EarnItemRewardEvent::Get({}).SendGlobal(); }},
        {"m_RewardClaimedSound", [] { RewardClaimedEvent::Get({}).SendGlobal(); }},
        {"m_LevelUpSound", [] { LevelProgression::LevelUpEvent::Get(1, 2).SendGlobal(); }},
        {"m_OrderFinishedSound", [] { Orders::OrderFinishedEvent::Get({}).SendGlobal(); }},
        {"m_RoomItemUnlockSound", [] { Rooms::UnlockRoomItemEvent::Get({}, 0, false).SendGlobal(); }},
        {"m_RoomItemPreviewSound", [] { Rooms::PreviewRoomItemEvent::Get({}).SendGlobal(); }},
        {"m_CatalogueSwitchSound", [] { Catalogue::CataloguePanelSwitchEvent::Get().SendGlobal(); }},
        {"m_ShowInfoSound", [] { Catalogue::ShowInfoEvent::Get({}).SendGlobal(); }},
        {"m_PopupExitSound", [] { UI::PopupExitEvent::Get().SendGlobal(); }},
        {"m_ItemSoldSound", [] { SellItemEvent::Get(true).SendGlobal(); }},
        {"m_ItemTrashSound", [] { SellItemEvent::Get(false).SendGlobal(); }},
        {"m_CollectableUsedEnergy", [] { Collect(ResourceType::Energy); }},
        {"m_CollectableUsedExperience", [] { Collect(ResourceType::Experience); }},
        {"m_CollectableUsedDiamond", [] { Collect(ResourceType::Diamond); }},
        {"m_CollectableUsedGold", [] { Collect(ResourceType::Gold); }},
        {"m_CollectableUsedGold", [] { Collect(ResourceType::None); }},
        {"m_EnergyShop1Sound", [] { Purchase(true, 0); }},
        {"m_EnergyShop2Sound", [] { Purchase(true, 1); }},
        {"m_DiamondShop1Sound", [] { Purchase(true, 2); }},
        {"m_DiamondShop2Sound", [] { Purchase(true, 3); }},
        {"m_PurchaseItemSuccessSound", [] { Purchase(true, 4); }},
        {"m_PurchaseItemSuccessSound", [] { Purchase(true, -1); }},
        {"m_PurchaseItemFailSound", [] { Purchase(false, 2); }},
    };
    // This sound is set although it must stay silent, so that the empty result at the end cannot
    // come from an unset field.
    std::string fields = "m_SourceRechargedSound: " + AddSound("Recharged");
    for (const auto& [field, send] : cases) {
        // Two fields occur in two cases each but may be written just once. The search is for a
        // plain substring, so a field whose name is contained in the text so far would be left
        // out.
        if (fields.find(field) == std::string::npos) fields += fmt::format(", {}: {}", field, AddSound(field));
    }
    AddManager(fields);

    for (const auto& [field, send] : cases) {
        send();
        EXPECT_EQ(Heard(), field);
    }
    SourceRechargedEvent::Get().SendGlobal();
    EXPECT_EQ(Heard(), "");
}

TEST_F(SoundManagerTest, RequestsSoundByTheAnswerOfThoseWhoRegisteredLater) {
    using SceneManagement::SceneChangeRequestEvent;
    AddManager(fmt::format("m_NavSound: {}, m_SourceSound: {}", AddSound("Nav"), AddSound("Spawn")));
    // The listeners hold this by reference, so one registration serves all the cases. They
    // register after the manager and at Low priority, so a manager that judged the result when the
    // event first reached it would miss their answer.
    EventResult answer{};
    Listen<SceneChangeRequestEvent>([&](EventBase& evt) { evt.result = answer; }, Priority::Low);
    Listen<SourceSpawnEvent>([&](EventBase& evt) { evt.result = answer; }, Priority::Low);

    // None is what parts the two events: a scene change sounds on Success alone, a spawn unless it
    // was canceled.
    const std::pair<EventResult, std::string> cases[] = {
        {EventResult::Success, "Nav Spawn"}, {EventResult::None, "Spawn"}, {EventResult::Canceled, ""}};
    for (const auto& [result, heard] : cases) {
        answer = result;
        SceneChangeRequestEvent::Get(SceneManagement::SceneId::Shop).SendGlobal();
        SourceSpawnEvent::Get({}, {}, {}).SendGlobal();
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(SoundManagerTest, MergeSoundsAreAlignedToTheTopOfTheChain) {
    AddChains();
    // C++ leaves open which of the two lists is written first. That does no harm, as a name is
    // tied to its volume at the moment of writing.
    AddManager(fmt::format("m_MergeSounds10: {}, m_MergeSounds: {}", AddSounds("Short", 10), AddSounds("Long", 11)));

    // The cases fit an index of list length - top + level: 10 - 8 + 7 gives Short9, and 11 - 14 +
    // 3 gives Long0. Chains of 8 and 10 levels use the short list, longer ones the other. Level 2
    // of 14 would give -1, and nothing may play.
    const struct {
        int top;
        int level;
        std::string heard;
    } cases[] = {{8, 7, "Short9"},   {8, 1, "Short3"}, {10, 1, "Short1"}, {11, 1, "Long1"},
                 {11, 10, "Long10"}, {14, 3, "Long0"}, {14, 2, ""}};
    for (const auto& [top, level, heard] : cases) {
        Merge(top, level);
        EXPECT_EQ(Heard(), heard) << "level " << level << " of " << top;
    }
}

TEST_F(SoundManagerTest, InPitchModeOneSoundRisesAndNeverFallsBelowItsOwnPitch) {
    AddChains();
    AddManager(fmt::format("useExplicitMergeSounds: false, m_MergeSound: {}, m_MergeSounds: {}", AddSound("Merge"),
                           AddSounds("Long", 10)));

    // Levels 4 and 1 share the floor of 1.0, so the low end of a long chain is not pitched down.
    for (const auto& [level, pitch] : {std::pair{13, 2.08F}, {8, 1.32F}, {4, 1.0F}, {1, 1.0F}}) {
        Merge(14, level);
        // The pitch is read before Heard, which empties m_Sounds.
        EXPECT_FLOAT_EQ(m_Sounds.at(0).pitch, pitch) << "level " << level;
        EXPECT_EQ(Heard(), "Merge");
    }
}

TEST_F(SoundManagerTest, SourcesTakeTurnsAndTheCallersValuesMultiplyTheSounds) {
    WriteContent("data/Low.yaml", "Sound: {m_AudioClip: ui/tap, m_Pitch: 0.5}");
    SoundManager& manager = AddManager();
    for (const float pitch : {1.0F, 2.0F, 3.0F, 4.0F, 5.0F})
        manager.PlayOneShot(Resources::Load<Sound>("Low"), 0.5F, pitch);

    std::vector<float> pitches;
    for (const auto& source : manager.Node().GetComponents<AudioSource>()) pitches.push_back(source->Pitch());
    // Five plays go round three sources, so the fourth and fifth replace the first two. Times the
    // sound's own 0.5, the pitches 4, 5 and 3 remain as 2, 2.5 and 1.5.
    EXPECT_THAT(pitches, ElementsAre(2, 2.5, 1.5));
    // The sound sets no volume, so 0.375 is the caller's 0.5 times a default of 0.75.
    EXPECT_EQ(m_Sounds.at(4), (PlayedSound{"tap", 0.375F, 2.5F}));
}

TEST_F(SoundManagerTest, UnplayableSoundsAreLoggedUnlessAllAreSwitchedOff) {
    WriteContent("data/Faint.yaml", "Sound: {m_AudioClip: ui/tap, m_Volume: 0.005}");
    WriteContent("data/Empty.yaml", "Sound: {}");
    AddSound("Fine");
    SoundManager& manager = AddManager();
    const auto playAll = [&manager] {
        for (const char* path : {"Faint", "Empty", "Absent", "Fine"}) manager.PlayOneShot(Resources::Load<Sound>(path));
    };

    playAll();
    EXPECT_EQ(Heard(), "Fine");
    // The last text is a prefix of the other two, so it has to be taken after them. What is left
    // for it is the line of the absent sound, which has no name to print.
    for (const char* line : {"Ignoring sound Faint", "Ignoring sound Empty", "Ignoring sound "}) {
        EXPECT_EQ(m_Log.Take(LogLevel::Message, line), 1) << line;
    }

    Var::Get<BoolVariable>("SFXDisabled")->SetValue(true);
    // With sounds off, the same four must not even be examined, or the three log lines would come
    // back.
    playAll();
    EXPECT_THAT(m_Sounds, IsEmpty());
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Ignoring sound"), 0);
}

TEST_F(SoundManagerTest, ANodeWithoutASourceIsRefused) {
    // The refusal comes while the scene is being loaded and names the place in the content, rather
    // than waiting for the first sound.
    EXPECT_THAT(ContentErrorOf([] { AddScene("- {name: Sounds, components: [SoundManager]}"); }),
                HasSubstr("Test.yaml:1: SoundManager: its node needs an AudioSource"));
}

}  // namespace
}  // namespace BoardManagement
