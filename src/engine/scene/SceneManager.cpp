/*
 * Loads, finds and unloads scenes. Requests queue up in `m_Loads`, and `AdvanceLoads` takes the
 * front one through parsing, building and opening, in whole or one step a call. Nodes are built
 * outside any scene and move under a new scene's root only in `Open`. The first entry of
 * `m_Scenes` is made by the constructor and holds what is kept across loads, so searches and
 * single loads start after it.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Codec.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

std::unique_ptr<SceneNode> BuildNodes(const ContentNode& document) {
    TreeBuilder builder;
    std::unique_ptr<SceneNode> nodes = builder.BuildScene(document);
    builder.ReadFields();
    builder.Validate();
    return nodes;
}

}  // namespace

SceneManager& SceneManager::Get() {
    return Runtime::Get<SceneManager>();
}

SceneManager::SceneManager() {
    m_Scenes.push_back(std::make_unique<Scene>("Kept", m_OpenedCount++));
}

void SceneManager::LoadScene(std::string name, LoadMode mode) {
    // Only queued here as well: the scene opens in `AdvanceLoads`, not before this returns.
    Enqueue(std::move(name), mode)->m_InBackground = false;
}

void SceneManager::LoadScene(int buildIndex, LoadMode mode) {
    const ContentNode document = ContentFolder::Get().Parse("scenes.yaml");
    const ContentValue list(document, "scenes");
    const std::vector<ContentValue> names = list.Items();
    if (buildIndex < 0 || buildIndex >= std::ssize(names)) list.Fail(fmt::format("there is no scene {}", buildIndex));

    const auto name = names[buildIndex].As<std::string>();
    // Checked now, while the entry of the list is at hand, so that the failure points at it.
    if (!ContentFolder::Get().Find("scenes", name, ".yaml")) {
        names[buildIndex].Fail(fmt::format("there is no scene '{}'", name));
    }
    LoadScene(name, mode);
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string name, LoadMode mode) {
    return Enqueue(std::move(name), mode);
}

Scene& SceneManager::AddScene(std::string name, const ContentNode& document) {
    // Unlike the loads, this builds and opens at once. The node returned only carries the top
    // nodes, which `Open` moves out of it.
    const std::unique_ptr<SceneNode> nodes = BuildNodes(document);
    return Open(std::move(name), *nodes, LoadMode::Additive);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it unloads a scene that the manager owns.
void SceneManager::UnloadScene(std::string_view name) {
    const Ref<Scene> scene = FindScene(name);
    if (!scene) throw std::invalid_argument(fmt::format("The scene '{}' is not loaded", name));
    Destroy(scene);
}

Ref<Scene> SceneManager::FindScene(std::string_view name) const {
    // With several scenes of one name, the one opened first is found. The kept scene is not found
    // by its name.
    const auto scene = std::ranges::find(m_Scenes.begin() + 1, m_Scenes.end(), name, &Scene::Name);
    return scene != m_Scenes.end() ? scene->get() : nullptr;
}

Scene& SceneManager::ActiveScene() const {
    // A doomed scene no longer counts as active. The first loaded scene that stays takes its
    // place, or the kept scene if there is none, so there is always one to return.
    if (m_ActiveScene && !m_ActiveScene->IsDoomed()) return *m_ActiveScene;
    const auto staying = std::ranges::find(m_Scenes.begin() + 1, m_Scenes.end(), false, &Scene::IsDoomed);
    return staying != m_Scenes.end() ? **staying : *m_Scenes.front();
}

void SceneManager::KeepAcrossLoads(SceneNode& node) {
    Scene& kept = *m_Scenes.front();
    if (node.GetScene() != Ref<Scene>(kept)) node.SetParent(kept.Root());
}

// One foreground load in the queue makes the loads ahead of it finish too, because order is kept.
// With background A, foreground B and background C waiting, A and B are completed in this call,
// and C then takes its first step. With background loads alone, a call takes one step, or
// completes one load at high priority.
void SceneManager::AdvanceLoads() {
    // Loads that the new scenes ask for wait for the next frame.
    for (size_t waiting = m_Loads.size(); waiting > 0; --waiting) {
        const std::shared_ptr<SceneLoad> load = m_Loads.front();
        // Asked anew for each load, as the foreground load may have just left the queue.
        const bool isUrgent = std::ranges::any_of(m_Loads, [](const auto& each) { return !each->m_InBackground; });
        do {
            TakeStep(*load);
        } while (!load->IsDone() && (isUrgent || m_Priority == LoadingPriority::High));

        // An unfinished load stays at the front and goes on from there in the next call.
        if (!load->IsDone()) return;
        m_Loads.pop_front();
        if (!isUrgent) return;
    }
}

std::shared_ptr<SceneLoad> SceneManager::Enqueue(std::string name, LoadMode mode) {
    const auto load = std::make_shared<SceneLoad>();
    load->m_Name = std::move(name);
    load->m_Mode = mode;
    return m_Loads.emplace_back(load);
}

// What the load holds tells which step is next: nodes are opened, a document is built, and with
// neither the file is parsed. Each step drops its input, so a load takes three steps, with
// progress going from 0.4 to 0.9 to 1.
void SceneManager::TakeStep(SceneLoad& load) {
    constexpr float kParsed = 0.4F;
    constexpr float kBuilt = 0.9F;

    if (load.m_Nodes) {
        Open(load.m_Name, *load.m_Nodes, load.m_Mode);
        load.m_Nodes.reset();
        load.m_Progress = 1;
    } else if (load.m_Document) {
        load.m_Nodes = BuildNodes(*load.m_Document);
        load.m_Document.reset();
        load.m_Progress = kBuilt;
    } else {
        load.m_Document = ContentFolder::Get().Parse("scenes/" + load.m_Name + ".yaml");
        load.m_Progress = kParsed;
    }
}

Scene& SceneManager::Open(std::string name, SceneNode& nodes, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // The old scenes end before the new one begins, or its singletons would meet their predecessors.
        for (size_t i = 1; i < m_Scenes.size(); ++i) Destroy(m_Scenes[i].get());
        // Destroying a scene ends in `Remove`, which erases from `m_Scenes`; the loop over the
        // indexes has to be over by then.
        Runtime::Get<Graveyard>().Flush();
    }
    // Listed before it gets its nodes, so that whatever runs as they join can already find the
    // scene. The growing count puts it after all earlier scenes in hierarchy order.
    Scene& scene = *m_Scenes.emplace_back(std::make_unique<Scene>(std::move(name), m_OpenedCount++));
    scene.Root().AdoptChildren(nodes);
    return scene;
}

void SceneManager::Remove(const Scene& scene) {
    const auto entry = std::ranges::find(m_Scenes, &scene, &std::unique_ptr<Scene>::get);
    // Holds the scene until the function returns, so it is destroyed only once its entry is gone
    // from the list. `scene` refers to the same object and ends with it.
    const std::unique_ptr<Scene> removed = std::move(*entry);
    m_Scenes.erase(entry);
}

}  // namespace Engine
