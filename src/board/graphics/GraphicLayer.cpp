/*
 * Counts the reasons a layer has to be drawn as moving and reports each change of that count to
 * its batcher, which picks the canvas later. Marks taken with a handle are checked against the
 * batcher's list for the whole run, so giving the same handle back twice lowers the count once.
 */
#include "board/graphics/GraphicLayer.h"

#include <algorithm>
#include <utility>

#include "board/graphics/GraphicLayerBatcher.h"
#include "engine/core/Errors.h"

namespace BoardManagement {

void GraphicLayer::Initialize(std::weak_ptr<GraphicLayerBatcher> batcher) {
    m_Batcher = std::move(batcher);
    m_Graphic = Node().GetComponent<Engine::Graphic>();
    // The slots below take the pointer, wherever an item is drawn over them.
    if (m_Graphic) m_Graphic->SetRaycastTarget(false);
}

int GraphicLayer::MarkDynamic() {
    const int handle = GraphicLayerBatcher::GetDynamicHandle();
    MarkDynamicNoHandle();
    return handle;
}

void GraphicLayer::UnmarkDynamic(int handle) {
    if (GraphicLayerBatcher::ReleaseDynamicHandle(handle)) UnmarkDynamicNoHandle();
}

void GraphicLayer::MarkDynamicMultiple(int count) {
    SetDynamicCounter(m_DynamicCounter + count);
    SetDirtyForBatching();
}

void GraphicLayer::SetDynamicCounter(int count) {
    // The count stays within 0 and 100, so taking a mark off at 0 leaves 0.
    m_DynamicCounter = std::clamp(count, 0, kMaxDynamicCount);
}

void GraphicLayer::SetDirtyForBatching() {
    // Once the batcher is gone the lock yields null and the change is only counted.
    if (const auto batcher = m_Batcher.lock()) batcher->Dirty(*this);
}

Ref<Engine::Image> GraphicLayer::Image() const {
    const Ref<Engine::Image> image = m_Graphic.As<Engine::Image>();
    if (!image) throw InvalidCastError(fmt::format("The graphic of layer {} is no image", Node().Path()));
    return image;
}

}  // namespace BoardManagement
