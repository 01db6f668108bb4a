#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/Image.h"

namespace UI {

/// A hand that follows the pointer and closes while the screen is pressed, for recording videos of the game. It hides
/// its node at once unless the global settings ask for it.
class VideoTestHand final : public Engine::SceneBehaviour {
public:
    static void Describe(Engine::TypeInfo<VideoTestHand>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::Transform> m_Tr;
    Engine::Ref<Engine::Image> m_Image;
    /// While the screen is pressed.
    Engine::Ref<Engine::Sprite> m_OnSprite;
    Engine::Ref<Engine::Sprite> m_OffSprite;
};

}  // namespace UI
