#include "events/bus/EventListenerCollection.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Events {
namespace {

struct TablePool {
    std::vector<std::unique_ptr<EventListenerCollection>> idle;
};

}  // namespace

void EventListenerCollection::ReleasePooled::operator()(EventListenerCollection* table) const {
    std::unique_ptr<EventListenerCollection> owned(table);
    if (auto* pool = Runtime::Find<TablePool>()) pool->idle.push_back(std::move(owned));
}

EventListenerCollection::Lease EventListenerCollection::GetFromPool() {
    auto& pool = Runtime::Get<TablePool>();
    if (pool.idle.empty()) return Lease(new EventListenerCollection());

    Lease table(pool.idle.back().release());
    pool.idle.pop_back();
    table->Clear();
    return table;
}

void EventListenerCollection::LogFailure(const std::exception& error) {
    Log::Exception("Exception in event handler", error);
}

PriorityList<EventListenerCollection::Handler>& EventListenerCollection::Change(size_t classIndex) {
    if (classIndex >= m_Events.size()) m_Events.resize(classIndex + 1);
    std::unique_ptr<HandlerList>& list = m_Events[classIndex];
    if (!list) list = std::make_unique<HandlerList>();

    if (list->sendsUnderWay > 0) {
        auto spare = std::ranges::find(m_Replaced, 0, [](const auto& each) { return each->sendsUnderWay; });
        if (spare == m_Replaced.end()) spare = m_Replaced.insert(spare, std::make_unique<HandlerList>());
        (*spare)->handlers = list->handlers;
        std::swap(list, *spare);
    }
    return list->handlers;
}

void EventListenerCollection::Add(size_t classIndex, Handler handler, Priority priority) {
    // One whose object is already gone would never be called. Leaving it out also means that a send only ever checks
    // handles that the engine gave out.
    if (!handler.thunk || !handler.owner.IsAlive()) return;
    PriorityList<Handler>& handlers = Change(classIndex);
    // Otherwise the handlers of objects that come and go would pile up for the whole run.
    handlers.RemoveIf([](const Handler& each) { return !each.owner.IsAlive(); });
    handlers.Add(std::move(handler), static_cast<int>(priority));
}

void EventListenerCollection::Remove(size_t classIndex, const Handler& handler) {
    if (Find(classIndex)) Change(classIndex).Remove(handler);
}

void EventListenerCollection::Clear() {
    for (size_t classIndex = 0; classIndex < m_Events.size(); ++classIndex) {
        if (Find(classIndex)) Change(classIndex).Clear();
    }
}

}  // namespace Events
