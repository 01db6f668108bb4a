#pragma once

#include "engine/scene/Collider.h"
#include "framework/Framework.h"

/// Whether the primary pointer is on a collider, as the main camera sees it. Other colliders do not hide it.
namespace OrrinCommon::ColliderExtensions {

/// Pressed in this frame, and not on the interface: see `InputUtility`.
bool GetMouseDown(const Collider& collider);
/// Held, even where the interface covers the collider.
bool GetMouseHold(const Collider& collider);
/// Pressed or not.
bool GetMouseOver(const Collider& collider);

}  // namespace OrrinCommon::ColliderExtensions
