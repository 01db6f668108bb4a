/*
 * Queues the topmost node of each affected chain of layout groups and rebuilds the queued nodes in
 * rounds. A rebuild settles widths completely before heights, each time collecting sizes from the
 * children up and then handing out room from the parent down. `m_Dirty` holds the waiting roots,
 * `m_Round` the ones picked for the current round, and `m_Rebuilding` blocks nested rebuilds.
 */
#include "engine/layout/Layout.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScopeExit.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutGroup.h"

namespace Engine {
namespace {

/// Layouts that keep undoing each other go on in the next frame instead of hanging this one.
constexpr int kMaxRounds = 16;

template <class T>
T* FindEnabled(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        T* match = Cast<T>(component.get());
        if (match && match->IsActiveAndEnabled()) return match;
    }
    return nullptr;
}

/// One of the questions of `ILayoutElement`, put to all elements of a node.
float Ask(const SceneNode& node, float (ILayoutElement::*question)() const) {
    // An empty optional compares below every answer, and pairs compare by priority before value:
    // (1, 50) beats (0, 80).
    std::optional<std::pair<int, float>> best;
    for (const auto& component : node.Components()) {
        const auto* element = Cast<ILayoutElement>(component.get());
        if (!element) continue;
        const auto* behaviour = Cast<SceneBehaviour>(component.get());
        if (behaviour && !behaviour->Enabled()) continue;
        const std::pair answer(element->LayoutPriority(), (element->*question)());
        if (answer.second >= 0 && answer > best) best = answer;
    }
    return best ? best->second : 0;
}

/// Children first. A fitter acts here already, so that the group above it sees the size it will really have.
void CalculateInput(const SceneNode& node, Axis axis) {
    // The descent stops at a node without a group, so layouts below such a node need a queue entry
    // of their own.
    if (auto* group = FindEnabled<LayoutGroup>(node)) {
        for (int i = 0; i < node.ChildCount(); ++i) CalculateInput(node.Child(i), axis);
        axis == kHorizontal ? group->CalculateLayoutInputHorizontal() : group->CalculateLayoutInputVertical();
    }
    // Comes after the group's calculation because the fitter measures that group's answers.
    if (auto* fitter = FindEnabled<ContentSizeFitter>(node)) fitter->Fit(axis);
}

void SetLayout(const SceneNode& node, Axis axis) {
    auto* group = FindEnabled<LayoutGroup>(node);
    if (!group) return;
    // The group sets its children's sizes before they divide their own room among theirs.
    axis == kHorizontal ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
    for (int i = 0; i < node.ChildCount(); ++i) SetLayout(node.Child(i), axis);
}

}  // namespace

void Layout::MarkDirty(SceneNode& node) {
    if (!node.ActiveInHierarchy()) return;
    SceneNode* root = &node;
    while (root->Parent() && FindEnabled<LayoutGroup>(*root->Parent())) root = root->Parent().Get();
    if (FindEnabled<LayoutGroup>(*root) || FindEnabled<ContentSizeFitter>(*root)) Runtime::Get<Layout>().Enqueue(*root);
}

void Layout::RebuildPending() {
    Runtime::Get<Layout>().Settle(nullptr);
}

void Layout::RebuildNow(SceneNode& node) {
    auto& self = Runtime::Get<Layout>();
    // During another rebuild this at most queues the node, since `Settle` then returns at once.
    self.Enqueue(node);
    self.Settle(&node);
}

LayoutSizes Layout::Measure(const SceneNode& node, Axis axis) {
    using Element = ILayoutElement;
    const bool isWidth = axis == kHorizontal;
    const float min = Ask(node, isWidth ? &Element::MinWidth : &Element::MinHeight);
    return {min, std::max(min, Ask(node, isWidth ? &Element::PreferredWidth : &Element::PreferredHeight)),
            Ask(node, isWidth ? &Element::FlexibleWidth : &Element::FlexibleHeight)};
}

void Layout::Enqueue(SceneNode& root) {
    // What a rebuild does to its own rectangles is no reason for another.
    if (&root == m_Rebuilding) return;
    // A root is queued once however many changes are reported for it.
    if (std::ranges::find(m_Dirty, Ref<SceneNode>(root)) == m_Dirty.end()) m_Dirty.emplace_back(root);
}

void Layout::Settle(const SceneNode* scope) {
    if (m_Rebuilding) return;
    for (int round = 0; round < kMaxRounds && !m_Dirty.empty(); ++round) {
        m_Round.clear();
        std::erase_if(m_Dirty, [](Ref<SceneNode> root) { return !root || !root->ActiveInHierarchy(); });
        for (const Ref<SceneNode> root : m_Dirty) {
            // Copied out because `Rebuild` erases from `m_Dirty`, and layout callbacks may add to
            // it.
            if (!scope || root->IsWithin(*scope)) m_Round.push_back(root);
        }
        // Whatever is still waiting lies outside the scope and stays queued.
        if (m_Round.empty()) return;
        std::ranges::sort(m_Round, [](Ref<SceneNode> a, Ref<SceneNode> b) { return a->ComesBefore(*b); });
        for (const Ref<SceneNode> root : m_Round) Rebuild(*root);
    }
}

void Layout::Rebuild(SceneNode& root) {
    std::erase(m_Dirty, Ref<SceneNode>(root));
    m_Rebuilding = &root;
    // Resets the marker however the scope is left; while it is set, `Settle` does nothing.
    const ScopeExit done([this] { m_Rebuilding = nullptr; });
    Guarded([&root] {
        for (const Axis axis : {kHorizontal, kVertical}) {
            CalculateInput(root, axis);
            SetLayout(root, axis);
        }
    });
}

}  // namespace Engine
