/*
 * Checks that asset references stay mere keys until the catalogue is asked to load them, and that
 * a release frees what was loaded. Two small asset classes supply both kinds of link: a Parlour
 * holds its sprite directly, a House just refers to its rooms and preview. Load() records the
 * latest answer in m_Status and m_Room, and the tests play frames in between because no answer
 * comes within the call itself.
 */
#include "engine/content/TypeInfo.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AssetCatalogue.h"
#include "engine/services/Outages.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Parlour : DataAsset {
    static void Describe(TypeInfo<Parlour>& type) { type.Field("wall", &Parlour::wall); }
    Ref<Sprite> wall;
};

struct House : DataAsset {
    static void Describe(TypeInfo<House>& type) {
        type.Field("rooms", &House::rooms);
        type.Field("preview", &House::preview);
    }
    std::vector<AssetReference<Parlour>> rooms;
    AssetReference<Sprite> preview;
};

class AssetCatalogueTest : public Testing::EngineTest {
protected:
    AssetCatalogueTest() : EngineTest([](TypeRegistry& types) { types.Add<Parlour, House>(); }) {
        // Bar brings a sprite along and Nook has none, so tests can tell whether an asset's own
        // dependencies are loaded and freed with it.
        WriteContent("data/Bar.yaml", "Parlour: {wall: ui/panel}");
        WriteContent("data/Nook.yaml", "Parlour: {}");
    }

    void Load(const AssetReference<Parlour>& room) {
        // Cleared first, so that a status left by an earlier load cannot pass for the answer to
        // this one.
        m_Status.reset();
        const auto hear = [this](AsyncStatus status, Ref<Parlour> asset) { m_Status = status, m_Room = asset; };
        m_Catalogue.Load(room, {Owner::None(), hear});
    }

    // Taken once, when the fixture is built. The test that relaunches does not use it.
    AssetCatalogue& m_Catalogue = AssetCatalogue::Get();
    const AssetReference<Parlour> m_Bar{"Bar"};
    const AssetReference<Parlour> m_Nook{"Nook"};
    std::optional<AsyncStatus> m_Status;
    Ref<Parlour> m_Room;
};

TEST_F(AssetCatalogueTest, AReferenceIsCheckedButLoadsNothing) {
    WriteContent("data/House.yaml", "House: {rooms: [Bar, Nook], preview: ui/panel}");
    const Ref<House> house = Resources::Load<House>("House");
    EXPECT_EQ(house->rooms, std::vector({m_Bar, m_Nook}));
    EXPECT_EQ(house->preview.Key(), "ui/panel");
    // The one loaded asset is the house itself. Its rooms and its preview were checked for
    // existence only.
    EXPECT_EQ(Resources::FindLoaded<Asset>().size(), 1);

    const std::pair<const char*, const char*> faults[] = {{"rooms: [Attic]", "no Parlour 'Attic'"},
                                                          {"rooms: [House]", "no Parlour 'House'"},
                                                          {"preview: ui/attic", "no Sprite 'ui/attic'"}};
    for (const auto& [field, complaint] : faults) {
        Relaunch();
        // The faulty field stands on the second line of the file, which is the line the complaint
        // has to name.
        WriteContent("data/Faulty.yaml", fmt::format("House:\n  {}", field));
        EXPECT_THAT(ContentErrorOf([] { Resources::Load<House>("Faulty"); }),
                    AllOf(HasSubstr("Faulty.yaml:2:"), HasSubstr(complaint)));
    }
}

TEST_F(AssetCatalogueTest, LoadsInALaterFrameAndOneReleaseFreesEverything) {
    Load(m_Bar);
    // Loads are not counted: after two of them a single Release must let go of the asset.
    Load(m_Bar);
    EXPECT_FALSE(m_Status || m_Catalogue.Loaded(m_Bar));
    Step();
    EXPECT_EQ(m_Status, AsyncStatus::Succeeded);
    // Nothing but the catalogue holds on to the room here, and that must be enough to keep it and
    // its sprite through a clean-up.
    Resources::UnloadUnused();
    Step();
    EXPECT_TRUE(m_Room->wall);
    EXPECT_EQ(m_Catalogue.Loaded(m_Bar), m_Room);

    m_Catalogue.Release(m_Bar);
    EXPECT_FALSE(m_Catalogue.Loaded(m_Bar));
    Step();
    EXPECT_THAT(Resources::FindLoaded<Asset>(), IsEmpty());
}

TEST_F(AssetCatalogueTest, AReleasedRoomLastsUntilTheNextHasLoaded) {
    Load(m_Bar);
    Step();
    // A Ref does not keep its asset alive, so this copy tells later whether the old room still
    // exists.
    const Ref<Parlour> bar = m_Room;

    Application::SetInternetReachable(false);
    m_Catalogue.Release(m_Bar);
    Load(m_Nook);
    // The load of the next room fails while offline, so the released one must stay, however many
    // frames go by.
    Step(5);
    EXPECT_EQ(m_Status, AsyncStatus::Failed);
    EXPECT_FALSE(m_Room);
    EXPECT_TRUE(bar);

    Application::SetInternetReachable(true);
    Load(m_Nook);
    Step();
    EXPECT_EQ(m_Room->Name(), "Nook");
    EXPECT_FALSE(bar);
}

TEST_F(AssetCatalogueTest, AnEmptyReferenceFailsToLoad) {
    Load({});
    Step();
    EXPECT_EQ(m_Status, AsyncStatus::Failed);
}

TEST_F(AssetCatalogueTest, HasNothingToDownloadAndFailsDuringAnOutage) {
    for (const AsyncStatus expected : {AsyncStatus::Succeeded, AsyncStatus::Failed}) {
        std::vector<AsyncStatus> answers;
        const auto hear = [&](AsyncStatus status) { answers.push_back(status); };
        const auto hearSize = [&](AsyncStatus status, int64_t bytes) {
            hear(status);
            EXPECT_EQ(bytes, 0);
        };
        m_Catalogue.Initialize({Owner::None(), hear});
        m_Catalogue.GetDownloadSize(m_Bar, {Owner::None(), hearSize});
        m_Catalogue.DownloadDependencies(m_Bar, {Owner::None(), hear});
        // The callbacks refer to locals of this round, so all three have to answer in the Step()
        // below, before the round ends.
        EXPECT_THAT(answers, IsEmpty());
        Step();
        EXPECT_EQ(answers, std::vector(3, expected));
        // Begun after the first round, so that the second one meets the outage and expects three
        // failures.
        Outages::Begin(OutsideService::AssetCatalogue);
    }
}

}  // namespace
}  // namespace Engine
