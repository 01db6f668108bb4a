#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "events/records/RoomEvents.h"

namespace Rooms::inline Core {

/// Keeps a small photograph of the room as the player decorates it: a quarter of the screen each way, taken by the main
/// camera after every choice and shown in the catalogue. A finished room's photograph is written to the room's preview
/// file, off the main thread, and read back by the catalogue.
class RoomPreviewSaver final : public SceneBehaviour {
public:
    static constexpr int kJpegQuality = 75;

    /// The photograph of a finished room waits this long, so that its last block has popped into place.
    static constexpr float kFinishDelay = 0.6F;

    /// Counted from 0; room 0 has the file Room1.jpg.
    static std::filesystem::path PreviewPath(int roomIndex);
    /// None when there is no such file or it holds no image. Only a missing file of a room not yet reached goes
    /// unreported.
    static Ref<Sprite> ReadRoomPreviewBytes(int index);
    /// Throws `Engine::ImageError` for bytes that begin with no image.
    static Ref<Sprite> CreateSpriteFromBytes(const std::string& bytes);
    static Ref<Sprite> CreateSpriteFromTexture(Texture& texture);

private:
    void OnStart() override;
    void OnDestroy() override;

    void MakeTextures();
    void SaveCurrentRoom();
    void OnUnlockBegins(UnlockRoomItemEvent& evt);
    void OnUnlock(UnlockRoomItemEvent& evt);
    void OnRoomCompleted(RoomCompletedEvent& evt);
    void OnLeavingRoom(LeavingRoomEvent& evt);
    void FinishLater(int roomIndex, Ref<Texture> completed);
    void Finish();
    /// Replaces the file whole or leaves it as it was. Done once the file is replaced or the write has failed.
    static std::shared_future<void> WriteInBackground(std::filesystem::path path,
                                                      std::shared_ptr<const std::string> bytes);

    struct PendingFinish {
        int roomIndex = 0;
        /// The catalogue's texture of the finished room, if it was given one.
        Ref<Texture> completed;
    };

    Ref<Camera> m_Camera;
    Ref<RenderTexture> m_OutputMap;
    Ref<Texture> m_Tex;
    /// Never changed once made, so that a write in the background can go on reading it.
    std::shared_ptr<const std::string> m_Bytes;
    bool m_InUnlock = false;
    std::optional<PendingFinish> m_Pending;
    /// The last finished room's write.
    std::shared_future<void> m_Written;
};

}  // namespace Rooms::inline Core
