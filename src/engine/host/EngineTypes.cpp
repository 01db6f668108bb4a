/*
 * Adds the engine's classes to a type registry that the caller owns, in groups that roughly follow
 * the engine's parts. Nothing is kept here between calls.
 */
#include "engine/host/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeInfo.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayoutGroup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/services/HouseAd.h"
#include "engine/text/Text.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ClickTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDispatcher.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

// Nothing finds classes by itself: a new engine class that content should know needs its header
// above and its name in one of these lists.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneNode, Transform, SceneBehaviour, Collider, BoxCollider, Graphic>();
    types.Add<Button, Canvas, CanvasGroup, CanvasScaler, ClickTrigger, Control, GraphicRaycaster, Image,
              InputDispatcher, RectClip, ScrollView, Slider, Toggle>();
    types.Add<Camera, Material, SpriteRenderer>();
    // Some names have no header of their own above, such as `SkeletonData` here, or `Control` and
    // `HouseBanner` in other lists. They are declared by the headers of related classes, so an
    // include that seems unused may still be needed.
    types.Add<Animator, SkeletonData, SkeletonGraphic, ParticleSystem>();
    types.Add<AudioSource>();
    types.Add<HouseAd, HouseBanner>();
    types.Add<ContentSizeFitter, GridLayoutGroup, HorizontalLayoutGroup, LayoutElement, LayoutGroup,
              VerticalLayoutGroup>();
    types.Add<Text, TextField>();
}

}  // namespace Engine
