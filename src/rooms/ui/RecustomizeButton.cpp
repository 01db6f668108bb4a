/*
 * Places a pooled button over a block and scales it in and out as recustomise mode starts and
 * ends. InitializeButton binds the block but leaves the button at scale 0;
 * EnableRecustomizeButtonsEvent then makes it visible. A tap sends the block to the recustomise
 * panel, and ResetButton makes the button ready for the pool again. Both event handlers check
 * m_IsActive, so pooled buttons stay hidden.
 */
#include "rooms/ui/RecustomizeButton.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "framework/helpers/RequireFields.h"
#include "rooms/ui/RoomUIManager.h"
#include "shell/helpers/UIExtensions.h"

namespace Rooms::UI {
namespace {

using BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe;

constexpr float kScaleTime = 0.2F;
/// Buttons stay this fraction of the screen inside its edges.
constexpr float kEdgeFraction = 0.1F;

}  // namespace

void RecustomizeButton::Describe(TypeInfo<RecustomizeButton>& type) {
    type.Field("m_RecustomizeButton", &RecustomizeButton::m_RecustomizeButton);
    type.Field("m_ItemImage", &RecustomizeButton::m_ItemImage);
}

void RecustomizeButton::OnValidate() {
    RequireFields({{"m_RecustomizeButton", m_RecustomizeButton}, {"m_ItemImage", m_ItemImage}});
}

void RecustomizeButton::OnStart() {
    GEM::AddListener(Bind<&RecustomizeButton::OnInitRoomPanel>(this));
    GEM::AddListener(Bind<&RecustomizeButton::OnEnableButton>(this));
    m_CameraMain = Camera::Main();
    GetTransform().SetLocalScale(Vec3(0));
}

void RecustomizeButton::InitializeButton(Ref<RoomItemBlock> block) {
    m_IsActive = true;
    m_RoomItemBlock = block;
    const auto& items = block->roomItems;
    // The first sprite of the first variant stands for the block, whichever variant is chosen.
    SetSpriteNullSafe(*m_ItemImage, items.empty() || items[0].sprites.empty() ? nullptr : items[0].sprites[0]);

    // Covers a call that comes before OnStart has looked up the camera. If there is still none,
    // the world position is used as it is.
    if (!m_CameraMain) m_CameraMain = Camera::Main();
    const Vec3 point = m_CameraMain ? m_CameraMain->WorldToScreenPoint(block->blockPos) : block->blockPos;
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // Keeps the button reachable when its block lies near or beyond an edge. On a screen 1080
    // wide, x stays between 108 and 972.
    const float y = std::clamp(point.y, height * kEdgeFraction, height - height * kEdgeFraction);
    const float x = std::clamp(point.x, width * kEdgeFraction, width - std::floor(width * kEdgeFraction));
    GetTransform().SetPosition({x, y, point.z});
    GetTransform().SetLocalScale(Vec3(0));
    // The same button may be initialised again for its block, so the old listener goes first;
    // otherwise one tap would run OnTap twice.
    m_RecustomizeButton->OnClick().RemoveAllListeners();
    m_RecustomizeButton->OnClick().AddListener(Bind<&RecustomizeButton::OnTap>(this));
}

void RecustomizeButton::ResetButton() {
    m_IsActive = false;
    m_RoomItemBlock = nullptr;
    m_RecustomizeButton->OnClick().RemoveAllListeners();
    Tweens::KillAll(GetTransform());
    GetTransform().SetLocalScale(Vec3(0));
}

// Killing the running tween first lets the latest call decide both the final scale and whether the
// button is enabled. The enabled state changes only when the tween completes.
void RecustomizeButton::ScaleTo(float scale, bool enableAfter) {
    Tweens::KillAll(GetTransform());
    Tweens::Scale(GetTransform(), scale, kScaleTime)
        .SetTarget(GetTransform())
        .OnComplete({this, [this, enableAfter] { m_RecustomizeButton->SetEnabled(enableAfter); }});
}

void RecustomizeButton::OnEnableButton(EnableRecustomizeButtonsEvent& evt) {
    if (m_IsActive) ScaleTo(evt.enable ? 1 : 0, evt.enable);
}

void RecustomizeButton::OnInitRoomPanel(InitRoomItemPanelEvent& /*evt*/) {
    if (m_IsActive) ScaleTo(0, false);
}

// The picker is requested before the active panel is cleared with -1. This button also listens to
// InitRoomItemPanelEvent, but the later ScaleTo(0, true) replaces that tween, so the tapped button
// ends hidden yet enabled.
void RecustomizeButton::OnTap() {
    InitRoomItemPanelEvent::Get(RoomUIManager::kRecustomizePanelIndex, m_RoomItemBlock, true).SendGlobal();
    m_RecustomizeButton->SetEnabled(false);
    ScaleTo(0, true);
    ToggleRoomPanelVisibilityEvent::Get(-1, RoomPanelState::Recustomize).SendGlobal();
}

}  // namespace Rooms::UI
