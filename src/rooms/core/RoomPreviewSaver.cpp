#include "rooms/core/RoomPreviewSaver.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/tasks/WorkerPool.h"
#include "framework/steps/Conditional.h"
#include "rooms/core/RoomItemManager.h"

namespace Rooms::inline Core {
namespace {

constexpr int kReduction = 4;
/// The first capture leaves the room's set-up and restore a moment.
constexpr int kFirstCaptureFrames = 2;
constexpr int kFirstCaptureWait = 20;

}  // namespace

std::filesystem::path RoomPreviewSaver::PreviewPath(int roomIndex) {
    return Application::PersistentDataPath() / fmt::format("Room{}.jpg", roomIndex + 1);
}

Ref<Sprite> RoomPreviewSaver::ReadRoomPreviewBytes(int index) {
    const std::optional<std::string> bytes = ReadFile(PreviewPath(index));
    if (bytes) {
        try {
            return CreateSpriteFromBytes(*bytes);
        } catch (const ImageError& error) {
            Log::Exception(fmt::format("The room preview of room {} is damaged", index), error);
            return nullptr;
        }
    }
    if (index <= RoomItemManager::CurrentRoomIndex()) {
        Log::Exception(std::runtime_error(fmt::format("Couldn't found room preview save for room {}", index)));
    }
    return nullptr;
}

Ref<Sprite> RoomPreviewSaver::CreateSpriteFromBytes(const std::string& bytes) {
    return CreateSpriteFromTexture(Resources::Create<Texture>(DecodeImage(bytes)));
}

Ref<Sprite> RoomPreviewSaver::CreateSpriteFromTexture(Texture& texture) {
    return &Resources::Create<Sprite>(texture);
}

void RoomPreviewSaver::OnStart() {
    MakeTextures();
    GEM::AddListener(Bind<&RoomPreviewSaver::OnUnlockBegins>(this), Priority::Critical);
    // After the blocks have shown the choice, so that the capture has it.
    GEM::AddListener(Bind<&RoomPreviewSaver::OnUnlock>(this), Priority::Low);
    GEM::AddListener(Bind<&RoomPreviewSaver::OnRoomCompleted>(this));
    GEM::AddListener(Bind<&RoomPreviewSaver::OnLeavingRoom>(this));
    Conditional::WaitFrames(kFirstCaptureFrames).Do({this, [this] {
                                                         Conditional::WaitFrames(kFirstCaptureWait)
                                                             .Do(Bind<&RoomPreviewSaver::SaveCurrentRoom>(this));
                                                     }});
}

void RoomPreviewSaver::OnDestroy() {
    if (m_OutputMap) Destroy(m_OutputMap);
    if (m_Tex) Destroy(m_Tex);
}

void RoomPreviewSaver::MakeTextures() {
    if (m_Tex) return;
    m_Camera = Camera::Main();
    const int width = Screen::Width() / kReduction;
    const int height = Screen::Height() / kReduction;
    m_OutputMap = &Resources::Create<RenderTexture>(width, height);
    m_OutputMap->SetName("Map");
    m_Tex = &Resources::Create<Texture>(Bitmap::Filled(width, height, Bitmap::Format::Rgb, Color::Black()));
}

void RoomPreviewSaver::SaveCurrentRoom() {
    MakeTextures();
    if (!m_Camera) m_Camera = Camera::Main();
    if (!m_Camera) throw std::logic_error("There is no camera to photograph the room");
    const Ref<RenderTexture> previous = m_Camera->TargetTexture();
    m_Camera->SetTargetTexture(m_OutputMap);
    m_Camera->Render();
    m_OutputMap->ReadInto(*m_Tex);
    m_Camera->SetTargetTexture(previous);
    m_Bytes = std::make_shared<const std::string>(EncodeJpeg(m_Tex->Pixels(), kJpegQuality));
    m_Camera->SetTargetTexture(nullptr);
    RoomPreviewSaveEvent::Get(m_Tex).SendGlobal();
}

void RoomPreviewSaver::OnUnlockBegins(UnlockRoomItemEvent& /*evt*/) {
    m_InUnlock = true;
}

void RoomPreviewSaver::OnUnlock(UnlockRoomItemEvent& /*evt*/) {
    m_InUnlock = false;
    SaveCurrentRoom();
}

void RoomPreviewSaver::OnRoomCompleted(RoomCompletedEvent& evt) {
    const int room = RoomItemManager::CurrentRoomIndex();
    const bool atSetUp = !m_InUnlock;
    // A room announced again as it is shown keeps the photograph that was taken when it was finished.
    if (atSetUp && std::filesystem::exists(PreviewPath(room))) return;
    if (atSetUp && !m_Bytes) {
        // Nothing has been captured of this room yet: it is photographed once its variants have been restored.
        FinishLater(room, nullptr);
        return;
    }
    if (!m_Bytes) return;
    // The catalogue takes the texture now; it shows the finished room once the last block has popped into place.
    auto& completed = Resources::Create<Texture>(m_Tex->Pixels());
    evt.completedTexture2D = &completed;
    FinishLater(room, &completed);
}

void RoomPreviewSaver::OnLeavingRoom(LeavingRoomEvent& evt) {
    // The move on is committed once this returns, and a room that has been left is not photographed again: a kill
    // after it must find the photograph on disk.
    if (m_Pending && m_Pending->roomIndex == evt.roomID) Finish();
    if (m_Written.valid()) m_Written.wait();
}

void RoomPreviewSaver::FinishLater(int roomIndex, Ref<Texture> completed) {
    m_Pending = PendingFinish{.roomIndex = roomIndex, .completed = completed};
    Conditional::Wait(kFinishDelay).Do(Bind<&RoomPreviewSaver::Finish>(this));
}

void RoomPreviewSaver::Finish() {
    if (!m_Pending) return;
    const PendingFinish pending = *std::exchange(m_Pending, std::nullopt);
    if (pending.roomIndex != RoomItemManager::CurrentRoomIndex()) return;
    SaveCurrentRoom();
    if (pending.completed) pending.completed->SetPixels(m_Tex->Pixels());
    m_Written = WriteInBackground(PreviewPath(pending.roomIndex), m_Bytes);
}

std::shared_future<void> RoomPreviewSaver::WriteInBackground(std::filesystem::path path,
                                                             std::shared_ptr<const std::string> bytes) {
    auto written = std::make_shared<std::promise<void>>();
    std::shared_future<void> done = written->get_future().share();
    WorkerPool::Get().Queue([path = std::move(path), bytes = std::move(bytes), written](const std::stop_token&) {
        try {
            ReplaceFile(path, *bytes);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        written->set_value();
    });
    return done;
}

}  // namespace Rooms::inline Core
