/*
 * Fits the canvas on its own node to the screen by comparing the screen's size with the reference
 * resolution, once on enabling and again at each update, so a changed setting needs no
 * notification.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>

#include "engine/content/TypeInfo.h"

namespace Engine {

void CanvasScaler::Describe(TypeInfo<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::m_ReferenceResolution);
    type.Field("match", &CanvasScaler::m_Match);
}

void CanvasScaler::OnValidate() {
    if (Rect::Between(Vec2(0), m_ReferenceResolution).IsEmpty()) {
        throw std::invalid_argument("the reference resolution must be positive");
    }
    if (m_Match != Clamp01(m_Match)) throw std::invalid_argument("match must be from 0 to 1");
}

void CanvasScaler::Handle() {
    const Ref<Canvas> canvas = Node().GetComponent<Canvas>();
    if (!canvas) return;
    // Blended geometrically, so that twice the width and half the height cancel out halfway.
    const Vec2 ratio = Screen::Size() / m_ReferenceResolution;
    // With ratios of 2 and 0.5, a match of 0.5 gives 2 * 0.25^0.5 = 1. The clamp is needed because
    // SetMatch takes values outside 0 to 1.
    canvas->SetScaleFactor(ratio.x * std::pow(ratio.y / ratio.x, Clamp01(m_Match)));
}

}  // namespace Engine
