#pragma once

#include <string>
#include <vector>

#include "board/graphics/GraphicLayer.h"

namespace BoardManagement {

/// Keeps the canvases in which one board's layers are drawn: one for still layers and one for moving ones of each
/// sorting order, made when first needed and ordered below the root by their sorting order. Layers that change their
/// state wait to be moved until the end of the frame, so a layer that changes several times moves once.
///
/// The root holds nothing but these canvases. Dynamic handles are shared by every batcher of the run.
class GraphicLayerBatcher {
public:
    explicit GraphicLayerBatcher(Ref<Transform> root);
    GraphicLayerBatcher(const GraphicLayerBatcher&) = delete;
    GraphicLayerBatcher& operator=(const GraphicLayerBatcher&) = delete;

    Ref<Transform> Root() const { return m_Root; }

    /// A handle that no one has had before in this run.
    static int GetDynamicHandle();
    /// Whether the handle was in use.
    static bool ReleaseDynamicHandle(int handle);
    /// Takes the next handle without recording it.
    static int AvailableDynamicHandle();

    /// Named "Static_20" or "Dynamic_40", after its kind and order. Of two canvases of the same order, the older is
    /// drawn first.
    Transform& GetOrCreateContainer(int sortingOrder, bool dynamic);

    /// Queues the layer once to be moved into its canvas.
    void Dirty(GraphicLayer& layer);
    /// Moves every queued layer that is not pinned into the canvas of its sorting order and state. Once a frame.
    void ProcessDirtyLayers();

    /// Holds the layer in the canvas of this order and kind, whatever its own, from now until it is let go.
    void AddLayerConstraint(GraphicLayer& layer, int sortingOrder, bool isDynamic);
    /// Queues a pinned layer to go back to its own canvas; does nothing to another.
    void RemoveLayerConstraint(GraphicLayer& layer);

private:
    struct ContainerData {
        Ref<Transform> canvas;
        int sortingOrder = 0;
        bool isDynamic = false;
    };

    /// Keeps the layer's place in the world and its own scale.
    static void MoveInto(GraphicLayer& layer, Transform& canvas);

    Ref<Transform> m_Root;
    /// In drawing order, which is their order below the root.
    std::vector<ContainerData> m_AllContainerData;
    std::vector<Ref<GraphicLayer>> m_DirtyGraphicLayers;
};

}  // namespace BoardManagement
