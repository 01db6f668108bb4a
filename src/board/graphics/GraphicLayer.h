#pragma once

#include <memory>

#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/Image.h"
#include "events/records/Payloads.h"

namespace BoardManagement {

class GraphicLayerBatcher;

/// The canvases that callers choose for layers, by their sorting order.
enum class SortingOrder { Back = 10, Default = 20, Front = 30, OverAll = 40 };

/// One picture of one board item: its icon, the shine behind it, a countdown ring, a lock or a box. Layers do not hang
/// below their item but in canvases that all layers of a sorting order share, so that a full board draws in few
/// batches; the item's container moves them. The board content manager pools them for the run.
class GraphicLayer final : public SceneBehaviour {
public:
    /// Sorting orders: a higher one is drawn over a lower one.
    static constexpr int kShine = 5;
    static constexpr int kBehind = 10;
    static constexpr int kIcon = 20;
    static constexpr int kSourceIndicator = 30;
    static constexpr int kTimer = 30;
    static constexpr int kOverlay = 30;
    static constexpr int kLocked = 35;
    static constexpr int kHidden = 35;
    static constexpr int kBubble = 35;

    /// The most reasons that a layer or a container counts for being drawn as moving.
    static constexpr int kMaxDynamicCount = 100;

    /// Once, when the layer is first made.
    void Initialize(std::weak_ptr<GraphicLayerBatcher> batcher);
    /// When it is handed out again.
    void OnRecycled() { m_DynamicCounter = 0; }

    /// The sorting order of the canvas that it belongs in, set each time it is handed out.
    int Sorting() const { return m_Sorting; }
    void SetSorting(int sorting) { m_Sorting = sorting; }

    /// A handle from the batcher, which `UnmarkDynamic` takes back.
    int MarkDynamic();
    /// Does nothing for a handle that is not in use.
    void UnmarkDynamic(int handle);
    void MarkDynamicNoHandle() { MarkDynamicMultiple(1); }
    void UnmarkDynamicNoHandle() { MarkDynamicMultiple(-1); }
    void MarkDynamicMultiple(int count);
    int DynamicCounter() const { return m_DynamicCounter; }
    void SetDynamicCounter(int count);
    /// Whether it belongs in the moving canvas of its order.
    bool IsDynamic() const { return m_DynamicCounter > 0; }

    /// Has the batcher find it its canvas at the end of the frame.
    void SetDirtyForBatching();

    Ref<Engine::Graphic> Graphic() const { return m_Graphic; }
    /// Throws `InvalidCastError` when the layer's graphic is no image, which is a fault of its template.
    Ref<Engine::Image> Image() const;
    Transform& Rect() const { return GetTransform(); }
    SceneNode& SelfSceneNode() const { return Node(); }
    Transform& SelfTransform() const { return GetTransform(); }

private:
    friend class GraphicLayerBatcher;

    std::weak_ptr<GraphicLayerBatcher> m_Batcher;
    Ref<Engine::Graphic> m_Graphic;
    int m_Sorting = 0;
    int m_DynamicCounter = 0;
    /// Kept by the batcher: whether a caller holds the layer in a canvas of its choice, and whether it waits to be
    /// moved.
    bool m_IsPinned = false;
    bool m_IsQueued = false;
};

}  // namespace BoardManagement
