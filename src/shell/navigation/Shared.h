#pragma once

#include "engine/core/Runtime.h"
#include "engine/graphics/Camera.h"
#include "events/Namespaces.h"

namespace SceneManagement {

/// What all game scenes have in common.
class Shared {
public:
    /// None until the scene manager has been created.
    static Ref<Camera> MainCamera() { return Runtime::Get<Shared>().m_MainCamera; }
    static void SetMainCamera(Ref<Camera> camera) { Runtime::Get<Shared>().m_MainCamera = camera; }

private:
    Ref<Camera> m_MainCamera;
};

}  // namespace SceneManagement
