/*
 * Ties a tree of nodes to the scene that owns it, from the root's set-up to its unloading.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneManager.h"

namespace Engine {

Scene::Scene(std::string name, int order) : m_Root(std::move(name)) {
    m_Root.m_Scene = this;
    m_Root.m_SiblingIndex = order;
    m_Root.RefreshActivity();
}

void Scene::DestroyNow() {
    m_Root.EndBehaviours();
    // This deletes the scene itself, so it must come last, after the behaviours have ended.
    SceneManager::Get().Remove(*this);
}

}  // namespace Engine
