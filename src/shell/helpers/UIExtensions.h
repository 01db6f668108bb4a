#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "events/Namespaces.h"

namespace BoardManagement::Helpers::UIExtensions {

/// The sprite, or the item database's stand-in when there is none or it is gone.
Ref<Sprite> NullSafe(Ref<Sprite> sprite);

inline void SetSpriteNullSafe(Image& image, Ref<Sprite> sprite) {
    image.SetSprite(NullSafe(sprite));
}

}  // namespace BoardManagement::Helpers::UIExtensions
