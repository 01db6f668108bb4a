#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/records/RoomEvents.h"
#include "rooms/data/RoomData.h"

namespace Rooms::UI {

/// One pooled button of recustomise mode. Placed over a decorated block, it pops up while the mode is on, and a tap
/// opens the recustomise panel's picker for that block.
class RecustomizeButton final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<RecustomizeButton>& type);

    void InitializeButton(Ref<RoomItemBlock> block);
    void ResetButton();

    /// None while pooled.
    Ref<RoomItemBlock> Block() const { return m_RoomItemBlock; }
    bool IsActive() const { return m_IsActive; }

private:
    void OnValidate() override;
    void OnStart() override;

    void OnInitRoomPanel(InitRoomItemPanelEvent& evt);
    void OnEnableButton(EnableRecustomizeButtonsEvent& evt);
    void ScaleTo(float scale, bool enableAfter);
    void OnTap();

    Ref<Button> m_RecustomizeButton;
    Ref<Image> m_ItemImage;
    Ref<RoomItemBlock> m_RoomItemBlock;
    bool m_IsActive = false;
    Ref<Camera> m_CameraMain;
};

}  // namespace Rooms::UI
