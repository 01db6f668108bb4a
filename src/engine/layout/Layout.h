#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class SceneNode;

/// Also an index into a vector.
enum Axis : int { kHorizontal, kVertical };

/// The room that a node asks for along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Runs the layout groups and size fitters that something has changed for, late in every frame.
class Layout {
public:
    /// Has whatever depends on the size or the children of this node laid out again in this frame.
    static void MarkDirty(SceneNode& node);

    /// Does all outstanding work now, for code that is about to read positions.
    static void RebuildPending();
    /// Lays out this node now, marked or not, and whatever is outstanding below it.
    static void RebuildNow(SceneNode& node);

    /// What the node's enabled `ILayoutElement`s ask for together. The preferred size is at least the minimum.
    static LayoutSizes Measure(const SceneNode& node, Axis axis);

private:
    void Enqueue(SceneNode& root);
    /// Without a scope, everywhere.
    void Settle(const SceneNode* scope);
    void Rebuild(SceneNode& root);

    std::vector<Ref<SceneNode>> m_Dirty;
    std::vector<Ref<SceneNode>> m_Round;
    const SceneNode* m_Rebuilding = nullptr;
};

}  // namespace Engine
