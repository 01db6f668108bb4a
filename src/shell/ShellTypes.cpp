#include "shell/ShellTypes.h"

#include "engine/content/TypeInfo.h"
#include "shell/analytics/EmberfallWrapper.h"
#include "shell/analytics/ThirdParty.h"

namespace Core {

void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<OrrinTemplateProjects::EmberfallWrapper, ThirdParty>();
}

}  // namespace Core
