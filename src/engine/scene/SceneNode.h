#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;
class SceneBehaviour;

/// Whether a search also looks at nodes that are not active.
enum class Inactive { Skip, Include };

/// What a node keeps when it gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named place in a scene's tree that owns its components and its children.
///
/// A tree that is in no scene, such as a blueprint's, is dormant: never active, so none of its hooks ever runs.
class SceneNode final : public Object {
public:
    static void Describe(TypeInfo<SceneNode>& type);

    /// Makes an empty node at its parent's origin; without a parent, at the top of the active scene.
    static SceneNode& Create(std::string name, Ref<SceneNode> parent = nullptr);

    /// Makes the root of a dormant tree, to be filled and then given to `Adopt`.
    explicit SceneNode(std::string name);
    ~SceneNode() override;

    const std::string& Name() const override { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the scene down to this node, joined by slashes.
    std::string Path() const;

    /// From 0 to 31. A camera shows the layers that are in its mask.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    /// Whether it is in a scene, and it and all its ancestors are active.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsDoomed() const override;

    /// None while dormant.
    Ref<Scene> GetScene() const;
    /// None at the top of a scene.
    Ref<SceneNode> Parent() const { return m_Parent && !m_Parent->m_Scene ? m_Parent : nullptr; }
    /// Makes this the last child of `parent`; without one, the last node at the top of its scene.
    void SetParent(Ref<SceneNode> parent, Keep keep = Keep::WorldPlacement);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneNode& ancestor) const;
    /// Hierarchy order: scenes as they were loaded, parents before their children, siblings by index.
    bool ComesBefore(const SceneNode& other) const;

    /// Not to be walked while calling anything that may add, move or remove a child: use `Child` then.
    std::span<const std::unique_ptr<SceneNode>> Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws `std::out_of_range` for an index that no child has.
    SceneNode& Child(int index) const;
    int SiblingIndex() const { return m_SiblingIndex; }
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    /// The node at a path of names below this one, in which "." is a node itself and ".." its parent.
    Ref<SceneNode> Find(std::string_view path);

    /// Takes a dormant tree as the last child, and wakes it if this node is active.
    SceneNode& Adopt(std::unique_ptr<SceneNode> child);
    /// Takes all children of a dormant node and wakes them together, so that execution order holds among them.
    void AdoptChildren(SceneNode& dormant);

    Transform& GetTransform() const { return *m_Transform; }
    /// In the order they were added, the transform first.
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    /// On an active node the new component is created and enabled before this returns.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// The first component that is a T, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = Cast<T>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// The "in children" and "in parent" searches begin with this node, whether it is active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        AppendComponentsInChildren(found, inactive);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (const SceneNode* node = m_Parent; node && !found; node = node->m_Parent) {
            if (node->IsSearched(inactive)) found = node->GetComponent<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found = GetComponents<T>();
        for (const SceneNode* node = m_Parent; node; node = node->m_Parent) {
            if (node->IsSearched(inactive)) node->AppendComponents(found);
        }
        return found;
    }

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    bool IsSearched(Inactive inactive) const { return m_ActiveInHierarchy || inactive == Inactive::Include; }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_Components) {
            if (T* match = Cast<T>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
        AppendComponents(found);
        for (const auto& child : m_Children) {
            if (child->IsSearched(inactive)) child->AppendComponentsInChildren(found, inactive);
        }
    }

    void Link(std::unique_ptr<SceneNode> child);
    std::unique_ptr<SceneNode> Unlink();
    void NumberChildren(int first);
    /// Brings `m_ActiveInHierarchy` up to date here and below, and says whether it changed.
    bool RefreshActivity();
    /// The same, followed by the hooks that a change calls for.
    void ApplyActivity();
    void Notify(void (SceneBehaviour::*hook)());
    void Remove(const Component& component);
    /// Disables every behaviour here and below, and then runs their last hook.
    void EndBehaviours();
    void DestroyNow() override;

    std::string m_Name;
    SceneNode* m_Parent = nullptr;
    /// Set on the hidden node that holds a scene's top nodes, and only there.
    Scene* m_Scene = nullptr;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneNode>> m_Children;
    int m_SiblingIndex = 0;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
};

}  // namespace Engine
