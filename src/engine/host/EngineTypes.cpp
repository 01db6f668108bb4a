#include "engine/host/EngineTypes.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/content/TypeInfo.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneNode, Transform, SceneBehaviour, Graphic>();
    types.Add<Material>();
    types.Add<SkeletonData, SkeletonGraphic>();
}

}  // namespace Engine
