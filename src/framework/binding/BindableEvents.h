#pragma once

#include <string>

#include "engine/content/BindableEvent.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Binding {

/// The bindable events that carry one value, by the kind of that value.
using BoolEvent = BindableEvent<bool>;
using IntEvent = BindableEvent<int>;
using FloatEvent = BindableEvent<float>;
using StringEvent = BindableEvent<std::string>;
using ColorEvent = BindableEvent<Color>;
using SpriteEvent = BindableEvent<Ref<Sprite>>;

}  // namespace OrrinCommon::inline Binding
