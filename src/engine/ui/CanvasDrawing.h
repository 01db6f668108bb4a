#pragma once

#include "engine/ui/DrawStyle.h"

namespace Engine {

class DrawList;

/// Appends the graphics of all shown canvases, back to front. Nothing is kept from one frame to the next.
void DrawCanvases(DrawList& list);

/// The style in which the graphics on this node are drawn.
DrawStyle StyleOf(const SceneNode& node);

}  // namespace Engine
