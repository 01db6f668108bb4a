#include "framework/FrameworkTypes.h"

#include "engine/content/TypeInfo.h"
#include "framework/animation/AnimationModule.h"
#include "framework/collections/RandomCollectionItemProvider.h"
#include "framework/collections/RuntimeCollection.h"
#include "framework/events/GameEventModule.h"
#include "framework/singletons/PersistAcrossScenes.h"
#include "framework/steps/ConditionalsModule.h"
#include "framework/variables/ObjectVariables.h"
#include "framework/variables/VariableKinds.h"
#include "framework/variables/VariablesModule.h"

namespace OrrinCommon {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<PersistAcrossScenes, ConditionalsModule, AnimationModule, VariablesModule, GameEventModule, GameEvent>();

    types.Add<Variable, BoolVariable, IntVariable, LongVariable, FloatVariable, DoubleVariable, StringVariable,
              ColorVariable, Vector3Variable, SceneNodeVariable, SpriteVariable, AnimatorVariable,
              AnimationCurveVariable, LayerMaskVariable>();

    types.Add<IntegerCollection, FloatCollection, StringCollection, SpriteCollection, AudioClipCollection,
              RandomCollectionItemProvider>();
}

}  // namespace OrrinCommon
