/*
 * Ends the run once: the flag is set before any listener runs, so a listener that calls `Quit`
 * again returns at once.
 */
#include "engine/device/Application.h"

#include <utility>

#include "engine/core/Errors.h"

namespace Engine {

void Application::Quit() {
    if (std::exchange(Get().isQuitting, true)) return;
    // Moved out first, so a listener that adds another does not change the list being walked.
    for (const Action& listener : std::exchange(Get().quittingListeners, {})) Guarded(listener);
}

}  // namespace Engine
