#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "events/records/RoomEvents.h"

namespace Catalogue::UI {

/// An entry of the catalogue with a name and a picture.
class CataloguePanelUI : public SceneBehaviour {
public:
    static void Describe(TypeInfo<CataloguePanelUI>& type);

    Ref<Text> PanelName() const { return m_PanelName; }
    Ref<Image> PanelImage() const { return m_PanelImage; }

protected:
    void OnValidate() override;

    Ref<Text> m_PanelName;
    Ref<Image> m_PanelImage;
};

/// A room's entry in the rooms tab: the photograph of a finished room, the room's own picture while it is to come, and
/// a veil over a room that the player has not reached.
class RoomCataloguePanelUI final : public CataloguePanelUI {
public:
    static constexpr std::string_view kLoadingText = "Loading...";

    static void Describe(TypeInfo<RoomCataloguePanelUI>& type);

    /// `picture` is the room's photograph, or none while there is none to show.
    void Initialize(int roomId, Ref<Sprite> picture);

    bool IsLoading() const;
    bool IsLocked() const;
    bool IsUnlocked() const;

private:
    void OnValidate() override;

    void ShowLoading();
    void ShowLocked();
    void ShowUnlocked();

    void OnRoomLoaded(Rooms::RoomLoadedEvent& evt);
    void OnRoomPreviewSave(Rooms::RoomPreviewSaveEvent& evt);
    void OnRoomCompleted(Rooms::RoomCompletedEvent& evt);

    Ref<Image> m_RoomNotActiveImage;
    Ref<Text> m_RoomNotActiveText;
    Ref<Text> m_RoomLoadingText;
    int m_RoomId = 0;
    bool m_SpriteSet = false;
    /// The sprites made here from the live capture; the last one is replaced by the next.
    Ref<Sprite> m_CaptureSprite;
};

}  // namespace Catalogue::UI
