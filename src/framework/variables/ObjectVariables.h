#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneNode.h"
#include "framework/variables/VariableOf.h"

namespace OrrinCommon::inline Variables {

/// A variable whose value has no stored form. Bound to the settings store regardless, it writes the name of its type
/// and cannot be restored.
template <class T>
class ObjectVariableOf : public VariableOf<T> {
public:
    bool CanBeBoundToPrefsStore() const override { return false; }
    std::string Serialize() const override { return FullClassName(typeid(T)); }
    void Deserialize(std::string_view /*text*/) override {
        throw InvalidCastError(fmt::format("A text cannot be read as a {}", FullClassName(typeid(T))));
    }
};

class SceneNodeVariable final : public ObjectVariableOf<Ref<SceneNode>> {};
class SpriteVariable final : public ObjectVariableOf<Ref<Sprite>> {};
class AnimatorVariable final : public ObjectVariableOf<Ref<Animator>> {};
class AnimationCurveVariable final : public ObjectVariableOf<AnimationCurve> {};
class LayerMaskVariable final : public ObjectVariableOf<LayerMask> {};

}  // namespace OrrinCommon::inline Variables
