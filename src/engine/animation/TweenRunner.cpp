#include "engine/animation/TweenRunner.h"

#include <bit>
#include <utility>

namespace Engine {

Handle TweenRunner::Start(Motion motion, float duration) {
    if (m_Free.empty()) {
        m_Slots.push_back({.index = static_cast<uint32_t>(m_Slots.size())});
        m_Free.push_back(&m_Slots.back());
        // Makes room for all of them now, so that advancing never has to.
        m_Free.reserve(std::bit_ceil(m_Slots.size()));
    }
    Slot& slot = *m_InUse.emplace_back(m_Free.back());
    m_Free.pop_back();
    slot.isFree = false;
    slot.state.Start(std::move(motion), duration);
    return {slot.index, slot.generation};
}

TweenState* TweenRunner::Find(Handle handle) {
    if (handle.index >= m_Slots.size()) return nullptr;
    Slot& slot = m_Slots[handle.index];
    return slot.generation == handle.generation && slot.state.IsActive() ? &slot.state : nullptr;
}

void TweenRunner::Advance(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): a tween's callbacks may start others, which wait for the next frame.
    for (size_t i = 0, count = m_InUse.size(); i < count; ++i) {
        TweenState& state = m_InUse[i]->state;
        if (!state.IsPart()) state.Advance(seconds);
    }
    Recycle();
}

void TweenRunner::KillAll(TweenKey key) {
    if (key == TweenKey()) return;
    // NOLINTNEXTLINE(modernize-loop-convert): a killed tween's callback may start others, which are spared.
    for (size_t i = 0, count = m_InUse.size(); i < count; ++i) {
        TweenState& state = m_InUse[i]->state;
        if (!state.IsPart() && state.settings.key == key) state.Kill();
    }
}

void TweenRunner::Recycle() {
    // Two passes, because a closure may hold the last share of something whose destructor stops or starts tweens.
    for (size_t i = 0; i < m_InUse.size(); ++i) {  // NOLINT(modernize-loop-convert): clearing may start tweens.
        Slot& slot = *m_InUse[i];
        slot.isFree = !slot.state.IsActive() && !slot.state.IsPart();
        if (slot.isFree) slot.state.Clear();
    }
    for (Slot* slot : m_InUse) {
        if (!slot->isFree) continue;
        if (++slot->generation == 0) slot->generation = 1;
        m_Free.push_back(slot);
    }
    std::erase_if(m_InUse, [](const Slot* slot) { return slot->isFree; });
}

}  // namespace Engine
