#pragma once

namespace Engine {

class TypeRegistry;

/// Makes the engine's own classes known to content.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
