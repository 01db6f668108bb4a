#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/ScopeExit.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline GameEvents {

/// The handlers of one framework event, each listed once and called latest-added first. They may add and remove
/// handlers meanwhile: one that is added waits for the next raise, and one that is removed is not called any more.
template <class Argument>
class HandlerList {
public:
    using Handler = Delegate<void(Argument)>;

    void Add(Handler handler) {
        CloseGaps();
        if (handler && std::ranges::count(m_Handlers, handler) == 0) m_Handlers.push_back(std::move(handler));
    }

    /// Leaves a gap, so that a raise under way keeps its place without working on a copy.
    void Remove(const Handler& handler) { std::ranges::replace(m_Handlers, handler, Handler()); }
    void Clear() { std::ranges::fill(m_Handlers, Handler()); }

    /// Says how many handlers returned normally. What one throws goes to `onError`, and the others still run.
    int Raise(Argument argument, void (*onError)(const std::exception&)) {
        CloseGaps();
        ++m_Depth;
        const ScopeExit leave([this] { --m_Depth; });
        int served = 0;
        for (size_t i = m_Handlers.size(); i-- > 0;) {
            Guarded([&] { served += m_Handlers[i](argument) ? 1 : 0; }, onError);
        }
        return served;
    }

private:
    void CloseGaps() {
        if (m_Depth == 0) std::erase_if(m_Handlers, [](const Handler& each) { return !each; });
    }

    std::vector<Handler> m_Handlers;
    int m_Depth = 0;
};

}  // namespace OrrinCommon::inline GameEvents
