#pragma once

#include "engine/elements/Element.h"

namespace Engine::Elements {

enum class ScrollViewMode { Vertical, Horizontal, VerticalAndHorizontal };

/// Shows its content through a viewport, scrolled along the axes that its mode allows. What is added to it goes into
/// the content.
class ScrollView final : public Element {
public:
    explicit ScrollView(ScrollViewMode mode = ScrollViewMode::Vertical);

    ScrollViewMode Mode() const { return m_Mode; }
    void SetMode(ScrollViewMode mode) { m_Mode = mode; }
    bool ScrollsVertically() const { return m_Mode != ScrollViewMode::Horizontal; }
    bool ScrollsHorizontally() const { return m_Mode != ScrollViewMode::Vertical; }

    Element& ContentContainer() override { return m_Content ? *m_Content : *this; }

private:
    ScrollViewMode m_Mode;
    Element* m_Content = nullptr;
};

}  // namespace Engine::Elements
