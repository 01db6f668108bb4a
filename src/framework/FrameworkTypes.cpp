/*
 * Hands the framework's classes to a type registry, grouped by feature. Nothing is kept here: the
 * registry that the caller passes in holds the result, so the call has to come before content that
 * names these classes is read. The classes are template arguments, hence the long list of includes
 * that runs beside the list of names.
 */
#include "framework/FrameworkTypes.h"

#include "engine/content/TypeInfo.h"
#include "framework/animation/AnimationModule.h"
#include "framework/binding/ImageFillSetter.h"
#include "framework/binding/Observers.h"
#include "framework/binding/TextSetters.h"
#include "framework/binding/TwoWayToggleBinder.h"
#include "framework/collections/RandomCollectionItemProvider.h"
#include "framework/collections/RuntimeCollection.h"
#include "framework/events/GameEventListener.h"
#include "framework/events/GameEventModule.h"
#include "framework/events/GameEventRaiser.h"
#include "framework/helpers/LocalPackageMeta.h"
#include "framework/input/KInputModule.h"
#include "framework/interface/CanvasScalerFreezer.h"
#include "framework/interface/FadeInOut.h"
#include "framework/interface/ScaleAnim.h"
#include "framework/interface/ScrollStopper.h"
#include "framework/interface/SilentCanvasScaler.h"
#include "framework/interface/ToggleGroup.h"
#include "framework/interface/Typewriter.h"
#include "framework/interface/UIAlphaAnim.h"
#include "framework/interface/UIAnimGroup.h"
#include "framework/interface/UITranslateAnim.h"
#include "framework/presentation/AnimatorParameterController.h"
#include "framework/presentation/AnimatorParameterHash.h"
#include "framework/presentation/AudioSourceFader.h"
#include "framework/presentation/Billboard.h"
#include "framework/presentation/LayerCullDistances.h"
#include "framework/presentation/ParticleSystemController.h"
#include "framework/presentation/RotateIndefinitely.h"
#include "framework/singletons/PersistAcrossScenes.h"
#include "framework/steps/ConditionalsModule.h"
#include "framework/tracking/CanvasWorldCameraSetter.h"
#include "framework/tracking/TransformTracker.h"
#include "framework/tracking/UIWorldPositionBinder.h"
#include "framework/utility/ConditionalInvoke.h"
#include "framework/utility/DailyUserChecker.h"
#include "framework/utility/DebugSphere.h"
#include "framework/utility/DelayedInvoke.h"
#include "framework/utility/Destroyer.h"
#include "framework/utility/FPSCounter.h"
#include "framework/utility/Instantiator.h"
#include "framework/utility/OrrinCallbackEvents.h"
#include "framework/utility/SceneLoader.h"
#include "framework/utility/TargetFrameRateSetter.h"
#include "framework/variables/ObjectVariables.h"
#include "framework/variables/VariableKinds.h"
#include "framework/variables/VariablesModule.h"

namespace OrrinCommon {

// Nothing here finds classes by itself. One that content is to name needs its include above and
// its name in one of these lists.
void RegisterFrameworkTypes(TypeRegistry& types) {
    // The names can do without their feature namespaces, such as `Animations` for
    // `AnimationModule`, because those are inline.
    types.Add<PersistAcrossScenes, ConditionalsModule, AnimationModule, VariablesModule, GameEventModule, GameEvent>();
    types.Add<GameEventListener, GameEventRaiser>();

    // Listing `Variable` does not bring in its kinds, since a template cannot discover derived
    // classes. A new kind has to be added by name.
    types.Add<Variable, BoolVariable, IntVariable, LongVariable, FloatVariable, DoubleVariable, StringVariable,
              ColorVariable, Vector3Variable, SceneNodeVariable, SpriteVariable, AnimatorVariable,
              AnimationCurveVariable, LayerMaskVariable>();

    // The observers come in six kinds: bool, int, float, string, color and sprite. Other
    // variables, such as long and double, have no observer in this list.
    types.Add<BoolObserver, IntObserver, FloatObserver, StringObserver, ColorObserver, SpriteObserver,
              TwoWayToggleBinder, ImageFillSetter, TextSetter, TextSetterMultiVar>();

    // These are not the value animations of `AnimationModule::Animate`. Those are absent on
    // purpose of their design: code creates them, `shared_ptr` owns them, and `AnimationOf` is a
    // template over its value type.
    types.Add<UIAnimation, ScaleAnim, UIAlphaAnim, UITranslateAnim, UIAnimGroup, ToggleGroup, FadeInOut>();
    types.Add<Typewriter, SilentCanvasScaler, CanvasScalerFreezer, ScrollStopper>();
    types.Add<TransformTracker, UIWorldPositionBinder, CanvasWorldCameraSetter>();
    types.Add<KInputModule>();
    types.Add<Billboard, RotateIndefinitely, LayerCullDistances>();

    // One class for each element type, so a collection of something else needs a name of its own
    // here.
    types.Add<IntegerCollection, FloatCollection, StringCollection, SpriteCollection, AudioClipCollection,
              RandomCollectionItemProvider>();

    types.Add<AudioSourceFader, ParticleSystemController, AnimatorParameterController, AnimatorParameterHash>();

    // Written in full because it lives outside `OrrinCommon`, where the inline namespaces do not
    // help.
    types.Add<Kestrune::SDKManager::LocalPackageMeta>();

    types.Add<DailyUserChecker, DebugSphere, DelayedInvoke, Destroyer, FloatConditionalInvoke, FPSCounter, Instantiator,
              IntConditionalInvoke, OrrinCallbackEvents, SceneLoader, TargetFrameRateSetter>();
}

}  // namespace OrrinCommon
