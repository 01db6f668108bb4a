#include "events/bus/EventPools.h"

#include <typeinfo>
#include <utility>

#include "engine/core/ClassName.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Events {
namespace {

/// More records of one class in use at once point to runaway recursion, or to a guard that is being kept.
constexpr int kMaxQuietRecords = 5;

}  // namespace

EventPools::~EventPools() {
    if (s_Current == this) s_Current = nullptr;
}

EventPools& EventPools::Open() {
    s_Current = &Runtime::Get<EventPools>();
    return *s_Current;
}

EventBase& EventPools::Adopt(size_t classIndex, EventBase* created) {
    std::unique_ptr<EventBase> owned(created);
    EventBase& evt = *m_Records.emplace_back(std::move(owned));
    if (classIndex >= m_Pools.size()) m_Pools.resize(classIndex + 1);

    const int count = ++m_Pools[classIndex].createdObjectCount;
    if (count > kMaxQuietRecords) {
        Log::Error("{} instances of {} have been created in total.", count, SimpleClassName(typeid(evt)));
    }
    return evt;
}

}  // namespace Events
