#include "engine/graphics/RendererVisibility.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Engine {

void RendererVisibility::MarkSeen(SpriteRenderer& renderer) {
    State& state = Get();
    if (renderer.m_SeenInRound == state.round) return;
    renderer.m_SeenInRound = state.round;
    state.seen.emplace_back(&renderer);
}

void RendererVisibility::EndRound() {
    State& state = Get();
    // Taken out of the state while the listeners run, so that a listener that draws begins a round of its own.
    std::vector<Ref<SpriteRenderer>> changed = std::move(state.changed);
    changed.clear();
    for (const Ref<SpriteRenderer> renderer : state.seen) {
        if (renderer && !std::exchange(renderer->m_IsVisible, true)) changed.push_back(renderer);
    }
    for (const Ref<SpriteRenderer> renderer : state.visible) {
        if (renderer && renderer->m_SeenInRound != state.round) {
            renderer->m_IsVisible = false;
            changed.push_back(renderer);
        }
    }
    // The lists trade places and keep their memory, so that a round allocates nothing once the screen has settled.
    std::swap(state.visible, state.seen);
    state.seen.clear();
    ++state.round;

    // Only now, since a listener may draw, destroy or show anything.
    for (const Ref<SpriteRenderer> renderer : changed) {
        if (renderer) renderer->m_VisibilityChanged.Invoke(renderer->m_IsVisible);
    }
    changed.clear();
    state.changed = std::move(changed);
}

RendererVisibility::State& RendererVisibility::Get() {
    return Runtime::Get<State>();
}

}  // namespace Engine
