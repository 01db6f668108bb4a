#include "shell/ShellTypes.h"

#include "engine/content/TypeInfo.h"
#include "shell/analytics/EmberfallWrapper.h"
#include "shell/analytics/ThirdParty.h"
#include "shell/developer/ContextMenuManager.h"

namespace Core {

void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<OrrinTemplateProjects::EmberfallWrapper, ThirdParty>();
    types.Add<ContextMenu::ContextMenuManager>();
}

}  // namespace Core
