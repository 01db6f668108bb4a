#pragma once

#include "framework/Framework.h"

/// The primary pointer as the world behind the interface sees it. A press or a hold counts only while an input
/// dispatcher is enabled and the pointer is on no element of the interface; a release always counts.
namespace OrrinCommon::InputUtility {

bool GetMouseDown();
bool GetMouseHold();
bool GetMouseUp();

}  // namespace OrrinCommon::InputUtility
