/*
 * Picks a canvas's world camera once, on start, by searching the loaded scenes for an active node
 * of the configured name and otherwise taking the main camera.
 */
#include "framework/tracking/CanvasWorldCameraSetter.h"

#include "engine/content/TypeInfo.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"

namespace OrrinCommon::inline Tracking {
namespace {

/// The first active node of this name, in hierarchy order.
Ref<SceneNode> FindActive(const SceneNode& node, const std::string& name) {
    // A child is tested before its descendants, and those before its next sibling. An inactive
    // child is passed over with everything below it.
    for (const auto& child : node.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) return child.get();
        if (const Ref<SceneNode> found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

Ref<SceneNode> FindActive(const std::string& name) {
    for (const auto& scene : SceneManager::Get().Scenes()) {
        // The search starts at the root's children, so a root's own name is not compared. The
        // first scene with a match wins.
        if (const Ref<SceneNode> found = FindActive(scene->Root(), name)) return found;
    }
    return nullptr;
}

}  // namespace

void CanvasWorldCameraSetter::Describe(TypeInfo<CanvasWorldCameraSetter>& type) {
    type.Field("canvas", &CanvasWorldCameraSetter::m_Canvas);
    type.Field("overrideCameraName", &CanvasWorldCameraSetter::m_OverrideCameraName);
}

void CanvasWorldCameraSetter::OnStart() {
    const Ref<SceneNode> named = m_OverrideCameraName.empty() ? nullptr : FindActive(m_OverrideCameraName);
    m_Canvas->SetWorldCamera(named ? named->GetComponent<Camera>() : Camera::Main());
}

}  // namespace OrrinCommon::inline Tracking
