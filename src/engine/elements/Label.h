/*
 * Keeps one string taken by value, so a temporary is moved in, and lends it out by reference
 * without a copy.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/elements/Element.h"

namespace Engine::Elements {

/// A line of text.
class Label : public Element {
public:
    explicit Label(std::string text = {}) : m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

private:
    std::string m_Text;
};

}  // namespace Engine::Elements
