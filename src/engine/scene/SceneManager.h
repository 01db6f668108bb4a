#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadMode {
    /// Replaces all loaded scenes.
    Single,
    Additive
};

/// How much of a frame a background load may take: one step of the load, or all of it when `High`.
enum class LoadingPriority { Low, Normal, High };

/// A scene that is on its way.
class SceneLoad {
public:
    /// From 0 to 1.
    float Progress() const { return m_Progress; }
    /// True once the scene's creation hooks have run.
    bool IsDone() const { return m_Progress >= 1; }

private:
    friend class SceneManager;

    std::string m_Name;
    LoadMode m_Mode = LoadMode::Single;
    bool m_InBackground = true;
    float m_Progress = 0;
    std::optional<ContentNode> m_Document;
    std::unique_ptr<SceneNode> m_Nodes;
};

/// Loads, finds and unloads scenes. Loads take a fixed number of frames, whatever the machine, and finish in the order
/// they were asked for, at the beginning of a frame. The scene "Board" is the content file scenes/Board.yaml.
class SceneManager {
public:
    static SceneManager& Get();

    SceneManager();

    /// Has the scene loaded at the beginning of the next frame.
    void LoadScene(std::string name, LoadMode mode = LoadMode::Single);
    /// The same, by its place in the content's list of scenes, scenes.yaml.
    void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name, LoadMode mode);
    void SetLoadingPriority(LoadingPriority priority) { m_Priority = priority; }

    /// Adds a scene now, from a list of nodes that has already been parsed.
    Scene& AddScene(std::string name, const ContentNode& document);
    /// Destroys the scene with all its nodes at the end of the frame.
    void UnloadScene(std::string_view name);

    /// The number of loaded scenes.
    int SceneCount() const { return static_cast<int>(m_Scenes.size()) - 1; }
    /// The loaded scene of this name, or none.
    Ref<Scene> FindScene(std::string_view name) const;
    /// The loaded scenes in order, after the one that holds the nodes which are kept across loads.
    std::span<const std::unique_ptr<Scene>> Scenes() const { return m_Scenes; }

    /// The scene that receives nodes made without a parent.
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene) { m_ActiveScene = scene; }

    /// Takes a node out of its scene, and from under its parent, so that no load or unload destroys it.
    void KeepAcrossLoads(SceneNode& node);

    /// Every T on an active node that is not about to be destroyed, in hierarchy order. It visits all nodes.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const auto& scene : m_Scenes) {
            for (const Ref<T> each : scene->Root().GetComponentsInChildren<T>()) {
                if (!HandleTable::Find(each.GetHandle())->IsDoomed()) found.push_back(each);
            }
        }
        return found;
    }

    template <class T>
    Ref<T> FindFirst() const {
        const std::vector<Ref<T>> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Takes the pending loads further. Faulty content throws `ContentError`.
    void AdvanceLoads();

private:
    friend class Scene;

    std::shared_ptr<SceneLoad> Enqueue(std::string name, LoadMode mode);
    void TakeStep(SceneLoad& load);
    Scene& Open(std::string name, SceneNode& nodes, LoadMode mode);
    void Remove(const Scene& scene);

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::deque<std::shared_ptr<SceneLoad>> m_Loads;
    Ref<Scene> m_ActiveScene;
    LoadingPriority m_Priority = LoadingPriority::Normal;
    int m_OpenedCount = 0;
};

}  // namespace Engine
