#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneNode.h"

namespace Catalogue::UI {

/// Switches a part of an entry's look. A part on a node of its own takes that node along, with what hangs below it.
inline void ShowPart(SceneBehaviour& part, const SceneBehaviour& owner, bool shown) {
    part.SetEnabled(shown);
    if (&part.Node() != &owner.Node()) part.Node().SetActive(shown);
}

}  // namespace Catalogue::UI
