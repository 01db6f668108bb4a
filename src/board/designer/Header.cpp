/*
 * Adds the title as a child label and keeps a pointer to it for later changes.
 */
#include "board/designer/Header.h"

#include <utility>

namespace BoardManagement::ItemDesigner::Runtime {

Header::Header(std::string text) : m_Label(&Add<Engine::Elements::Label>(std::move(text))) {
    m_Label->GetStyle().fontStyle = Engine::Elements::FontStyle::Bold;
}

}  // namespace BoardManagement::ItemDesigner::Runtime
