/*
 * Fixes one dimension of the element by giving its minimum and maximum the same size, and lets it
 * stretch along the other to fill its parent.
 */
#include "board/designer/Divider.h"

namespace BoardManagement::ItemDesigner::Runtime {
namespace {

constexpr Engine::Color kShade{0, 0, 0, 0.08F};

}  // namespace

Divider::Divider(Orientation orientation, float size) {
    Engine::Elements::Style& style = GetStyle();
    if (orientation == Orientation::Vertical) {
        style.minWidth = style.maxWidth = size;
    } else {
        style.minHeight = style.maxHeight = size;
    }
    style.alignSelf = Engine::Elements::Align::Stretch;
    style.backgroundColor = kShade;
}

}  // namespace BoardManagement::ItemDesigner::Runtime
