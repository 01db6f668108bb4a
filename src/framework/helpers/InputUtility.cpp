#include "framework/helpers/InputUtility.h"

#include "engine/input/Input.h"
#include "engine/ui/InputDispatcher.h"

namespace OrrinCommon::InputUtility {
namespace {

bool IsClearOfInterface() {
    return InputDispatcher::Current() && !InputDispatcher::IsPointerOverElement();
}

}  // namespace

bool GetMouseDown() {
    return Input::WasPressed() && IsClearOfInterface();
}

bool GetMouseHold() {
    return Input::IsHeld() && IsClearOfInterface();
}

bool GetMouseUp() {
    return Input::WasReleased();
}

}  // namespace OrrinCommon::InputUtility
