#pragma once

#include "framework/variables/ObjectVariables.h"
#include "framework/variables/Reference.h"
#include "framework/variables/VariableKinds.h"

namespace OrrinCommon::inline Variables {

using BoolReference = ReferenceOf<bool, BoolVariable>;
using IntReference = ReferenceOf<int32_t, IntVariable>;
using LongReference = ReferenceOf<int64_t, LongVariable>;
using FloatReference = ReferenceOf<float, FloatVariable>;
using DoubleReference = ReferenceOf<double, DoubleVariable>;
using StringReference = ReferenceOf<std::string, StringVariable>;
using ColorReference = ReferenceOf<Color, ColorVariable>;
using Vector3Reference = ReferenceOf<Vec3, Vector3Variable>;
using SceneNodeReference = ReferenceOf<Ref<SceneNode>, SceneNodeVariable>;
using SpriteReference = ReferenceOf<Ref<Sprite>, SpriteVariable>;
using AnimatorReference = ReferenceOf<Ref<Animator>, AnimatorVariable>;
using AnimationCurveReference = ReferenceOf<AnimationCurve, AnimationCurveVariable>;
using LayerMaskReference = ReferenceOf<LayerMask, LayerMaskVariable>;

}  // namespace OrrinCommon::inline Variables
