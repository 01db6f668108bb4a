#pragma once

#include "shell/design/BasicContainer.h"

namespace BoardManagement::ItemDesigner::Runtime {

/// The item designer's windows use the authoring tools' own container.
using EditorUIControls::BasicContainer;

}  // namespace BoardManagement::ItemDesigner::Runtime
