/*
 * Keeps a tree in which each node owns its children and components, while the links to parent,
 * scene and transform are plain pointers. A subtree changes hands through Unlink and Link, which
 * keep sibling numbers and the transforms' own parent pointers in step with the child lists.
 * Activity has to be refreshed after that: RefreshActivity settles the flags of the whole subtree,
 * and only then does the Scheduler run the hooks that are owed. OnChildrenChanged comes after
 * both, because a hook may change the tree again.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

/// Each leaves the list before it is freed, since its destructor may look at the node and its transform.
template <class T>
void FreeFromTheBack(std::vector<std::unique_ptr<T>>& list) {
    while (!list.empty()) {
        const std::unique_ptr<T> last = std::move(list.back());
        list.pop_back();
    }
}

}  // namespace

void SceneNode::Describe(TypeInfo<SceneNode>& type) {
    type.Operation("SetActive", &SceneNode::SetActive);
}

SceneNode& SceneNode::Create(std::string name, Ref<SceneNode> parent) {
    SceneNode& holder = parent.IsSet() ? *parent : SceneManager::Get().ActiveScene().Root();
    return holder.Adopt(std::make_unique<SceneNode>(std::move(name)));
}

SceneNode::SceneNode(std::string name) : m_Name(std::move(name)) {
    m_Transform = &AddComponent<Transform>();
}

// Children go before components, and the transform, added first by the constructor, goes last.
// Until then `m_Transform` stays valid for the destructors of the others.
SceneNode::~SceneNode() {
    FreeFromTheBack(m_Children);
    FreeFromTheBack(m_Components);
}

std::string SceneNode::Path() const {
    return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

void SceneNode::SetLayer(int layer) {
    if (!LayerMask::All().Contains(layer)) throw std::out_of_range(fmt::format("There is no layer {}", layer));
    m_Layer = layer;
}

// Below an inactive parent only `m_ActiveSelf` changes: the hierarchy flag stays false, so no
// hooks run here, and Notify is silent on the parent.
void SceneNode::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) == active) return;
    ApplyActivity();
    if (m_Parent) m_Parent->Notify(&SceneBehaviour::OnChildrenChanged);
}

// Doom is inherited from any ancestor and, through the root, from the scene. A node that is not
// doomed itself thus escapes by moving to another parent.
bool SceneNode::IsDoomed() const {
    if (Object::IsDoomed()) return true;
    return m_Parent ? m_Parent->IsDoomed() : m_Scene && m_Scene->IsDoomed();
}

Ref<Scene> SceneNode::GetScene() const {
    return m_Parent ? m_Parent->GetScene() : m_Scene;
}

void SceneNode::SetParent(Ref<SceneNode> parent, Keep keep) {
    if (!m_Parent) throw std::logic_error(fmt::format("{} is the root of its tree and cannot be moved", m_Name));
    SceneNode& newParent = parent.IsSet() ? *parent : GetScene()->Root();
    if (&newParent == m_Parent) return;
    // A cycle would cut the subtree off from its root and leave the walks up through `m_Parent`
    // without an end.
    if (newParent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));

    // World placement and doom both depend on the chain of parents, so they are read before the
    // node is unlinked.
    const Vec3 position = m_Transform->Position();
    const Quat rotation = m_Transform->Rotation();
    const Vec3 scale = m_Transform->LossyScale();

    const bool wasDoomed = IsDoomed();
    SceneNode& oldParent = *m_Parent;
    newParent.Link(Unlink());

    if (keep == Keep::WorldPlacement) {
        const Vec3 parentScale = newParent.m_Transform->LossyScale();
        Vec3 localScale = m_Transform->LocalScale();
        // Below a parent that is scaled to nothing, as a closed window is, no local scale would do: it keeps its own.
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 below a parent scaled by 4 gives a local scale of 0.5.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        m_Transform->SetLocalScale(localScale);
        m_Transform->SetRotation(rotation);
        m_Transform->SetPosition(position);
    }

    ApplyActivity();
    // Nothing is created or enabled below a doomed node, so one that is carried out of it may still be owed hooks.
    if (wasDoomed) Runtime::Get<Scheduler>().Reconcile(std::array{this});
    oldParent.Notify(&SceneBehaviour::OnChildrenChanged);
    newParent.Notify(&SceneBehaviour::OnChildrenChanged);
    Notify(&SceneBehaviour::OnParentChanged);
}

bool SceneNode::IsWithin(const SceneNode& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

// Lifts the deeper node to the depth of the other, then climbs with both until they are siblings
// and compares their indices. Roots of different scenes have no parent, so they too end up
// compared by index.
bool SceneNode::ComesBefore(const SceneNode& other) const {
    if (m_Parent == other.m_Parent) return m_SiblingIndex < other.m_SiblingIndex;

    const auto depthOf = [](const SceneNode* node) {
        int depth = 0;
        while ((node = node->m_Parent)) ++depth;
        return depth;
    };
    const SceneNode* a = this;
    const SceneNode* b = &other;
    const int extraDepth = depthOf(a) - depthOf(b);
    for (int i = 0; i < extraDepth; ++i) a = a->m_Parent;
    for (int i = 0; i > extraDepth; --i) b = b->m_Parent;
    // One node is an ancestor of the other, and the ancestor comes first. With this at depth 1 and
    // `other` at depth 3, `extraDepth` is -2 and the answer is true; a node compared with itself
    // gives false.
    if (a == b) return extraDepth < 0;

    while (a->m_Parent != b->m_Parent) {
        a = a->m_Parent;
        b = b->m_Parent;
    }
    return a->m_SiblingIndex < b->m_SiblingIndex;
}

SceneNode& SceneNode::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *m_Children[index];
}

void SceneNode::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    const int from = m_SiblingIndex;
    const int to = std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (from == to) return;

    const auto siblings = m_Parent->m_Children.begin();
    if (from < to) {
        // Moves one child and shifts those in between by one place. For A B C D, moving 0 to 2
        // gives B C A D; the other branch, moving 2 to 0, gives C A B D.
        std::rotate(siblings + from, siblings + from + 1, siblings + to + 1);
    } else {
        std::rotate(siblings + to, siblings + from, siblings + from + 1);
    }
    m_Parent->NumberChildren(std::min(from, to));
    m_Parent->Notify(&SceneBehaviour::OnChildrenChanged);
}

// Takes one step and leaves the rest to the node it reaches. "a/b" splits into "a" and "b"; a last
// step leaves an empty rest, which ends the search at that node.
Ref<SceneNode> SceneNode::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));

    if (step == ".") return Find(rest);
    if (step == "..") return m_Parent ? m_Parent->Find(rest) : nullptr;
    // Of several children with the same name only the first is followed, even if the rest of the
    // path exists only below another.
    const auto child = std::ranges::find(m_Children, step, &SceneNode::m_Name);
    return child != m_Children.end() ? (*child)->Find(rest) : nullptr;
}

SceneNode& SceneNode::Adopt(std::unique_ptr<SceneNode> child) {
    SceneNode& adopted = *child;
    Link(std::move(child));
    adopted.ApplyActivity();
    Notify(&SceneBehaviour::OnChildrenChanged);
    return adopted;
}

void SceneNode::AdoptChildren(SceneNode& dormant) {
    std::vector<SceneNode*> woken;
    for (std::unique_ptr<SceneNode>& child : std::exchange(dormant.m_Children, {})) {
        SceneNode& adopted = *child;
        Link(std::move(child));
        if (adopted.RefreshActivity()) woken.push_back(&adopted);
    }
    // One call for all, because Reconcile sorts only what it is given. Waking child by child would
    // run the first child's behaviours before an earlier execution order in the second.
    Runtime::Get<Scheduler>().Reconcile(woken);
    Notify(&SceneBehaviour::OnChildrenChanged);
}

Component& SceneNode::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    // Set before Reconcile, whose hooks may ask for the node. A component's constructor runs
    // earlier and has no node yet.
    added.m_Node = this;
    if (auto* behaviour = Cast<SceneBehaviour>(&added)) behaviour->Reconcile();
    return added;
}

void SceneNode::Link(std::unique_ptr<SceneNode> child) {
    child->m_Parent = this;
    child->m_SiblingIndex = ChildCount();
    Transform& transform = *m_Children.emplace_back(std::move(child))->m_Transform;
    transform.m_Parent = m_Transform;
    // RefreshRect invalidates the matrix only if the anchor point moves, but a new parent makes it
    // stale in any case.
    transform.InvalidateMatrix();
    transform.RefreshRect();
}

std::unique_ptr<SceneNode> SceneNode::Unlink() {
    SceneNode& parent = *std::exchange(m_Parent, nullptr);
    // Ownership leaves the list before the erase, which would otherwise free this node. The caller
    // must hold the result, and `m_Parent` must have been set.
    std::unique_ptr<SceneNode> self = std::move(parent.m_Children[m_SiblingIndex]);
    parent.m_Children.erase(parent.m_Children.begin() + m_SiblingIndex);
    parent.NumberChildren(m_SiblingIndex);
    m_Transform->m_Parent = nullptr;
    return self;
}

void SceneNode::NumberChildren(int first) {
    for (int i = first; i < ChildCount(); ++i) m_Children[i]->m_SiblingIndex = i;
}

bool SceneNode::RefreshActivity() {
    const bool active = m_ActiveSelf && (m_Parent ? m_Parent->m_ActiveInHierarchy : m_Scene != nullptr);
    // Children depend on nothing above but this flag, so if it stays the same, nothing below needs
    // a visit.
    if (std::exchange(m_ActiveInHierarchy, active) == active) return false;
    for (const auto& child : m_Children) child->RefreshActivity();
    return true;
}

void SceneNode::ApplyActivity() {
    if (RefreshActivity()) Runtime::Get<Scheduler>().Reconcile(std::array{this});
}

void SceneNode::Notify(void (SceneBehaviour::*hook)()) {
    if (!m_ActiveInHierarchy) return;
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components to its node.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        auto* behaviour = Cast<SceneBehaviour>(m_Components[i].get());
        if (behaviour && behaviour->m_IsRunning) Guarded([&] { (behaviour->*hook)(); });
    }
}

void SceneNode::Remove(const Component& component) {
    const auto entry = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    // Freed only once the list is whole again, since its destructor may look at the node.
    const std::unique_ptr<Component> removed = std::move(*entry);
    m_Components.erase(entry);
}

void SceneNode::EndBehaviours() {
    SetActive(false);
    // The nodes are inactive by now, so a search without `Include` would miss every behaviour
    // below this node.
    for (const Ref<SceneBehaviour> behaviour : GetComponentsInChildren<SceneBehaviour>(Inactive::Include)) {
        // An earlier hook may have carried this one to safety.
        if (behaviour->Node().IsWithin(*this)) behaviour->End();
    }
}

void SceneNode::DestroyNow() {
    if (!m_Parent) throw std::logic_error(fmt::format("{} is the root of its tree and cannot be destroyed", m_Name));
    EndBehaviours();
    // Read only after the last hooks, since they may have moved this node to another parent.
    SceneNode& parent = *m_Parent;
    // Frees this node on return, after the parent's hooks have seen the list without it.
    const std::unique_ptr<SceneNode> self = Unlink();
    parent.Notify(&SceneBehaviour::OnChildrenChanged);
}

}  // namespace Engine
