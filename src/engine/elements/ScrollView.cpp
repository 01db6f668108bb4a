#include "engine/elements/ScrollView.h"

#include <memory>

namespace Engine::Elements {

ScrollView::ScrollView(ScrollViewMode mode) : m_Mode(mode) {
    // Added before the content container is set, and so to the view itself.
    m_Content = &Add(std::make_unique<Element>());
    m_Content->AddToClassList("scroll-view-content");
}

}  // namespace Engine::Elements
