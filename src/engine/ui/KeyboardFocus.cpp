/*
 * Keeps the single holder of the keyboard in the Runtime and tells it when it is replaced.
 */
#include "engine/ui/KeyboardFocus.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

struct Focus {
    Ref<IKeyboardHandler> holder;
};

}  // namespace

Ref<IKeyboardHandler> KeyboardFocus::Holder() {
    return Runtime::Get<Focus>().holder;
}

void KeyboardFocus::Give(Ref<IKeyboardHandler> handler) {
    // Stored before the old holder is told, so a focus that OnFocusLost gives away is not
    // overwritten afterwards.
    const Ref<IKeyboardHandler> previous = std::exchange(Runtime::Get<Focus>().holder, handler);
    if (previous && previous != handler) Guarded([previous] { previous->OnFocusLost(); });
}

}  // namespace Engine
