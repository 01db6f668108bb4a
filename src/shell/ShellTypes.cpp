#include "shell/ShellTypes.h"

#include "engine/content/TypeInfo.h"

namespace Core {

void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<>();
}

}  // namespace Core
