#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "support/Process.h"

namespace Testing {

/// An X server of a test's own, with no window manager, whose mouse and keyboard the test works and whose pixels it
/// reads. Points are counted from the top-left corner.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);

    /// The start of a `Process` command that runs on this desktop.
    std::vector<std::string> Command(const std::vector<std::string>& program) const;

    /// Runs xdotool with these words and gives its output. Throws when it fails.
    std::string Do(const std::string& words) const;

    Engine::Bitmap Pixels() const;

private:
    Process m_Server;
    std::string m_Display;
};

}  // namespace Testing
