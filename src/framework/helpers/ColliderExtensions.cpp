#include "framework/helpers/ColliderExtensions.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "framework/helpers/InputUtility.h"

namespace OrrinCommon::ColliderExtensions {

bool GetMouseDown(const Collider& collider) {
    return InputUtility::GetMouseDown() && GetMouseOver(collider);
}

bool GetMouseHold(const Collider& collider) {
    return Input::IsHeld() && GetMouseOver(collider);
}

bool GetMouseOver(const Collider& collider) {
    constexpr float kReach = 1000;
    return collider.Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), kReach).has_value();
}

}  // namespace OrrinCommon::ColliderExtensions
