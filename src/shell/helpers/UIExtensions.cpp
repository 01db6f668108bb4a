#include "shell/helpers/UIExtensions.h"

#include "items/database/RuntimeDatabase.h"

namespace BoardManagement::Helpers::UIExtensions {

Ref<Sprite> NullSafe(Ref<Sprite> sprite) {
    return sprite ? sprite : AssetManagement::RuntimeDatabase::Instance()->NullSprite();
}

}  // namespace BoardManagement::Helpers::UIExtensions
