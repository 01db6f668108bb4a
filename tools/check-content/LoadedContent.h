#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "check-content/Breaches.h"
#include "engine/content/Asset.h"
#include "engine/scene/SceneNode.h"

namespace ContentCheck {

/// All of a content folder, loaded as the game loads it: every data asset, every blueprint and every scene, each
/// with the assets it refers to. What cannot be loaded is a breach, and the rest is still loaded.
class LoadedContent {
public:
    explicit LoadedContent(Breaches& breaches);

    /// Every data asset that is a T, as written.
    template <class T>
    std::vector<Engine::Ref<T>> All() const {
        std::vector<Engine::Ref<T>> found;
        for (const auto& [path, asset] : m_Assets) {
            if (T* each = Engine::Cast<T>(asset.Get())) found.emplace_back(each);
        }
        return found;
    }

    /// Every T on a node of a scene or a blueprint, active or not.
    template <class T>
    std::vector<Engine::Ref<T>> Components() const {
        std::vector<Engine::Ref<T>> found;
        for (const Engine::SceneNode* tree : m_Trees) {
            for (const Engine::Ref<T> each : tree->GetComponentsInChildren<T>(Engine::Inactive::Include)) {
                found.push_back(each);
            }
        }
        return found;
    }

    /// The path of a loaded data asset; empty for anything else.
    std::string PathOf(const Engine::Object& asset) const;
    /// Where a loaded data asset is written: its class with its fields under it.
    const Engine::ContentNode* RecordOf(const Engine::Object& asset) const;

    size_t AssetCount() const { return m_Assets.size(); }
    size_t TreeCount() const { return m_Trees.size(); }

    /// The names of the scenes, as the scene manager knows them.
    const std::vector<std::string>& SceneNames() const { return m_SceneNames; }

private:
    void LoadData(Breaches& breaches);
    void LoadBlueprints(Breaches& breaches);
    void LoadScenes(Breaches& breaches);

    /// In the order of their files, and within a file as written.
    std::vector<std::pair<std::string, Engine::Ref<Engine::DataAsset>>> m_Assets;
    std::map<const Engine::Object*, std::string> m_Paths;
    std::deque<Engine::ContentNode> m_Documents;
    std::vector<std::unique_ptr<Engine::SceneNode>> m_Scenes;
    std::vector<const Engine::SceneNode*> m_Trees;
    std::vector<std::string> m_SceneNames;
};

}  // namespace ContentCheck
