/*
 * Shows one room's entry as loading, locked or unlocked, and keeps its picture current from global
 * room events. Initialize chooses the first look: unlocked with a given picture, otherwise loading
 * until the room's preview arrives. After that, captures of the current room and the completion of
 * this room or the one before it change the entry. No separate state is stored, as the Is...
 * queries read the look back from the parts that are enabled.
 */
#include "rooms/catalogue/RoomCataloguePanelUI.h"

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "events/bus/GlobalEventManager.h"
#include "framework/helpers/RequireFields.h"
#include "rooms/catalogue/Looks.h"
#include "rooms/core/RoomItemManager.h"
#include "rooms/core/RoomPreviewSaver.h"

namespace Catalogue::UI {

using Rooms::RoomItemManager;
using Rooms::RoomPreviewSaver;

void CataloguePanelUI::Describe(TypeInfo<CataloguePanelUI>& type) {
    type.Field("panelName", &CataloguePanelUI::m_PanelName);
    type.Field("panelImage", &CataloguePanelUI::m_PanelImage);
}

void CataloguePanelUI::OnValidate() {
    RequireFields({{"panelName", m_PanelName}, {"panelImage", m_PanelImage}});
}

void RoomCataloguePanelUI::Describe(TypeInfo<RoomCataloguePanelUI>& type) {
    type.Extends<CataloguePanelUI>();
    type.Field("m_RoomNotActiveImage", &RoomCataloguePanelUI::m_RoomNotActiveImage);
    type.Field("m_RoomNotActiveText", &RoomCataloguePanelUI::m_RoomNotActiveText);
    type.Field("m_RoomLoadingText", &RoomCataloguePanelUI::m_RoomLoadingText);
}

void RoomCataloguePanelUI::OnValidate() {
    CataloguePanelUI::OnValidate();
    RequireFields({{"m_RoomNotActiveImage", m_RoomNotActiveImage},
                   {"m_RoomNotActiveText", m_RoomNotActiveText},
                   {"m_RoomLoadingText", m_RoomLoadingText}});
}

void RoomCataloguePanelUI::Initialize(int roomId, Ref<Sprite> picture) {
    GEM::AddListener(Bind<&RoomCataloguePanelUI::OnRoomCompleted>(this), Priority::VeryLow);
    GEM::AddListener(Bind<&RoomCataloguePanelUI::OnRoomPreviewSave>(this));
    // An entry that begins with its picture has no need of the room's preview.
    if (!picture) GEM::AddListener(Bind<&RoomCataloguePanelUI::OnRoomLoaded>(this));
    m_RoomId = roomId;
    // Room ids count from 0 and names from 1, so id 0 reads "ROOM 1".
    m_PanelName->SetText(fmt::format("ROOM {}", roomId + 1));
    if (picture) {
        ShowUnlocked();
        m_PanelImage->SetSprite(picture);
        m_SpriteSet = true;
    } else {
        ShowLoading();
    }
}

bool RoomCataloguePanelUI::IsLoading() const {
    return m_RoomLoadingText->Enabled();
}

bool RoomCataloguePanelUI::IsLocked() const {
    return m_RoomNotActiveText->Enabled();
}

bool RoomCataloguePanelUI::IsUnlocked() const {
    return !m_RoomNotActiveImage->Enabled() && !IsLocked() && !IsLoading();
}

void RoomCataloguePanelUI::ShowLoading() {
    m_RoomLoadingText->SetText(kLoadingText);
    ShowPart(*m_RoomLoadingText, *this, true);
    ShowPart(*m_RoomNotActiveText, *this, false);
    // The veil stays up while loading, which is why IsUnlocked tests the image as well as both
    // texts.
    ShowPart(*m_RoomNotActiveImage, *this, true);
}

void RoomCataloguePanelUI::ShowLocked() {
    ShowPart(*m_RoomNotActiveImage, *this, true);
    ShowPart(*m_RoomNotActiveText, *this, true);
    ShowPart(*m_RoomLoadingText, *this, false);
}

void RoomCataloguePanelUI::ShowUnlocked() {
    ShowPart(*m_RoomNotActiveImage, *this, false);
    ShowPart(*m_RoomNotActiveText, *this, false);
    ShowPart(*m_RoomLoadingText, *this, false);
}

void RoomCataloguePanelUI::OnRoomLoaded(Rooms::RoomLoadedEvent& evt) {
    if (m_SpriteSet || evt.loadedRoomId != m_RoomId) return;
    m_PanelImage->SetSprite(evt.previewSprite);
    // With current index 2, the entry of room 3 is locked while those of rooms 2 and below open.
    if (RoomItemManager::CurrentRoomIndex() < m_RoomId) {
        ShowLocked();
    } else {
        ShowUnlocked();
    }
}

void RoomCataloguePanelUI::OnRoomPreviewSave(Rooms::RoomPreviewSaveEvent& evt) {
    if (m_RoomId != RoomItemManager::CurrentRoomIndex() || !evt.tex) return;
    // The entry owns its capture sprite, so the previous one is destroyed before the member is
    // overwritten; otherwise repeated captures would pile up.
    if (m_CaptureSprite) Destroy(m_CaptureSprite);
    m_CaptureSprite = RoomPreviewSaver::CreateSpriteFromTexture(*evt.tex);
    m_PanelImage->SetSprite(m_CaptureSprite);
}

void RoomCataloguePanelUI::OnRoomCompleted(Rooms::RoomCompletedEvent& evt) {
    // One event serves two entries: finishing room 2 lifts the veil from entry 3, if that room is
    // available, and gives entry 2 its final picture.
    if (evt.isNextRoomAvailable && evt.roomID + 1 == m_RoomId) ShowUnlocked();
    if (m_RoomId != evt.roomID || !evt.completedTexture2D) return;
    // A copy taken as the room was finished, which later captures of the next room leave alone.
    m_PanelImage->SetSprite(RoomPreviewSaver::CreateSpriteFromTexture(*evt.completedTexture2D));
}

}  // namespace Catalogue::UI
