#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/tasks/WorkerPool.h"
#include "rooms/RoomsTest.h"
#include "rooms/core/RoomPreviewSaver.h"

namespace Rooms {
namespace {

using testing::ElementsAre;

class RoomPreviewSaverTest : public RoomsTest {
protected:
    void LaunchAndListen() {
        Launch();
        Listen<RoomPreviewSaveEvent>([this](RoomPreviewSaveEvent& evt) {
            m_Captures.push_back(fmt::format("{}x{}", evt.tex->Width(), evt.tex->Height()));
        });
        Listen<RoomCompletedEvent>([this](RoomCompletedEvent& evt) { m_Completed = evt.completedTexture2D; },
                                   Priority::VeryLow);
        ShowRoom();
        Step(2);
    }

    void FinishRoom() {
        for (const auto& [name, chain] : {std::pair("Sign", 0), std::pair("Sofa", 0), std::pair("Lamp", 1),
                                          std::pair("Rug", 2), std::pair("Vase", 2), std::pair("Clock", 3)}) {
            Buy("A", name, chain);
        }
    }

    static std::filesystem::path File(int room) { return RoomPreviewSaver::PreviewPath(room); }

    static std::optional<ImageSize> SizeOnDisk(int room) {
        WorkerPool::Get().WaitUntilIdle();
        return ReadImageSize(File(room));
    }

    std::vector<std::string> m_Captures;
    Ref<Texture> m_Completed;
};

TEST_F(RoomPreviewSaverTest, CapturesAQuarterOfTheScreenSoonAfterTheStartAndAtEveryChoice) {
    LaunchAndListen();
    EXPECT_TRUE(m_Captures.empty());
    Buy("A", "Sign", 0);
    EXPECT_THAT(m_Captures, ElementsAre("270x480"));
    Step(20);
    EXPECT_THAT(m_Captures, ElementsAre("270x480", "270x480"));
    // Choosing again captures too, but only a finished room is written.
    Buy("A", "Sofa", 4, 1, /*recustomize=*/true);
    EXPECT_EQ(m_Captures.size(), 3);
    EXPECT_FALSE(SizeOnDisk(0));
    EXPECT_EQ(File(0).filename(), "Room1.jpg");
    EXPECT_EQ(File(4).filename(), "Room5.jpg");

    Relaunch();
    m_Options.screen.width = 1081;
    m_Options.screen.height = 2400;
    Relaunch();
    LaunchAndListen();
    Buy("A", "Sign", 0);
    EXPECT_EQ(m_Captures.back(), "270x600");
}

TEST_F(RoomPreviewSaverTest, AFinishedRoomIsWrittenOnceItsLastBlockStandsAndKeptAtTheNextSetUp) {
    LaunchAndListen();
    // What the camera had before it at each capture: the last block, and how far it had popped.
    std::vector<std::string> clock;
    Listen<RoomPreviewSaveEvent>([&clock](RoomPreviewSaveEvent&) {
        const SceneNode& shown = Node("Rooms/A/Clock/V0");
        clock.push_back(shown.ActiveSelf() ? fmt::format("{:.1f}", shown.GetTransform().LocalScale().x) : "-");
    });
    FinishRoom();
    EXPECT_THAT(clock, ElementsAre("-", "-", "-", "-", "-", "0.8"));
    ASSERT_TRUE(m_Completed);
    EXPECT_EQ(m_Completed->Width(), 270);
    Play(0.5);
    EXPECT_FALSE(SizeOnDisk(0));
    Play(0.2);
    // The photograph that is written has the last block in its place.
    EXPECT_EQ(clock.back(), "1.0");
    const auto size = SizeOnDisk(0);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 270);
    EXPECT_EQ(size->height, 480);
    // The texture that the catalogue was given has become the photograph that was written.
    const Bitmap written = DecodeImage(*ReadFile(File(0)));
    EXPECT_EQ(written.width, m_Completed->Width());

    // Announced again as it is set up, the room keeps its photograph.
    const std::string before = *ReadFile(File(0));
    Step();
    Relaunch();
    LaunchAndListen();
    Play(2);
    EXPECT_EQ(*ReadFile(File(0)), before);
    EXPECT_FALSE(m_Completed);
}

TEST_F(RoomPreviewSaverTest, AFinishedRoomWithoutAPhotographGetsOneAtItsSetUp) {
    LaunchAndListen();
    FinishRoom();
    // Killed before the photograph was written.
    Step();
    Relaunch();
    EXPECT_FALSE(SizeOnDisk(0));
    LaunchAndListen();
    Play(1);
    EXPECT_TRUE(SizeOnDisk(0));
}

TEST_F(RoomPreviewSaverTest, TheMoveToTheNextRoomWaitsUntilTheFinishedRoomsPhotographIsOnDisk) {
    LaunchAndListen();
    FinishRoom();
    // Every worker is kept busy for a while, so that the photograph's write waits behind them, as it can on a loaded
    // phone. The move on is committed as the last handler of its announcement returns.
    std::atomic<bool> release = false;
    for (size_t k = 0; k < WorkerPool::kMaxWorkers; ++k) {
        WorkerPool::Get().Queue([&release](const std::stop_token&) { release.wait(false); });
    }
    std::jthread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        release = true;
        release.notify_all();
    });
    std::optional<bool> onDiskAtTheMove;
    Listen<LeavingRoomEvent>(
        [&onDiskAtTheMove](LeavingRoomEvent& evt) { onDiskAtTheMove = std::filesystem::exists(File(evt.roomID)); },
        Priority::VeryLow);
    UnlockNewRoomEvent::Get().SendGlobal();
    Play(1.1);
    EXPECT_EQ(RoomItemManager::CurrentRoomIndex(), 1);
    EXPECT_EQ(onDiskAtTheMove, true);
}

TEST_F(RoomPreviewSaverTest, ReadingAPreviewToleratesWhatFollowsTheImageAndReportsWhatIsMissingOrDamaged) {
    LaunchAndListen();
    const std::string jpeg = EncodeJpeg(Bitmap::Filled(8, 6, Bitmap::Format::Rgb, Color::White()), 75);
    ReplaceFile(File(0), jpeg + "bytes of an older, longer photograph");
    const Ref<Sprite> sprite = RoomPreviewSaver::ReadRoomPreviewBytes(0);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Vec2(8, 6));

    // A room not yet reached has no photograph, and that is no fault.
    EXPECT_FALSE(RoomPreviewSaver::ReadRoomPreviewBytes(1));
    ReplaceFile(File(0), "not a photograph");
    EXPECT_FALSE(RoomPreviewSaver::ReadRoomPreviewBytes(0));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "The room preview of room 0 is damaged"), 1);
    std::filesystem::remove(File(0));
    EXPECT_FALSE(RoomPreviewSaver::ReadRoomPreviewBytes(0));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Couldn't found room preview save for room 0"), 1);
}

}  // namespace
}  // namespace Rooms
