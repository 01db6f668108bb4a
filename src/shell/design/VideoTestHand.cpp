/*
 * Keeps an image under the pointer on every late update and picks its sprite by whether the input
 * is held, unless a global setting is off, in which case the node is deactivated at the start.
 */
#include "shell/design/VideoTestHand.h"

#include "engine/content/TypeInfo.h"
#include "engine/input/Input.h"
#include "events/settings/GlobalSettings.h"

namespace UI {

using Engine::Input;
using Engine::TypeInfo;
using Engine::Vec3;
using Settings::GlobalSettings;

void VideoTestHand::Describe(TypeInfo<VideoTestHand>& type) {
    type.Field("tr", &VideoTestHand::m_Tr);
    type.Field("image", &VideoTestHand::m_Image);
    type.Field("onSprite", &VideoTestHand::m_OnSprite);
    type.Field("offSprite", &VideoTestHand::m_OffSprite);
}

void VideoTestHand::OnStart() {
    if (GlobalSettings::Get().ShowCursorHand) return;
    SetEnabled(false);
    Node().SetActive(false);
}

void VideoTestHand::OnLateUpdate() {
    // Only x and y come from the pointer. The transform's own z is passed back in, so the hand
    // keeps its depth.
    m_Tr->SetPosition(Vec3(Input::PointerPosition(), m_Tr->Position().z));
    m_Image->SetSprite(Input::IsHeld() ? m_OnSprite : m_OffSprite);
}

}  // namespace UI
