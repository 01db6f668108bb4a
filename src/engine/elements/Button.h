#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/elements/Label.h"

namespace Engine::Elements {

/// A label that does something when it is clicked.
class Button final : public Label {
public:
    explicit Button(std::function<void()> clicked = {}, std::string text = {})
        : Label(std::move(text)), m_Clicked(std::move(clicked)) {}

    void SetClicked(std::function<void()> clicked) { m_Clicked = std::move(clicked); }
    /// What a click with the primary button does.
    void Click() const {
        if (m_Clicked) m_Clicked();
    }

private:
    std::function<void()> m_Clicked;
};

}  // namespace Engine::Elements
