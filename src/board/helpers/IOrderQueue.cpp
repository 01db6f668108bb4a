/*
 * Keeps a plain, unowned pointer to the current order queue in the runtime; a reader gets null
 * when nothing has been registered yet.
 */
#include "board/helpers/IOrderQueue.h"

#include "engine/core/Runtime.h"

namespace BoardManagement::Helpers {
namespace {

struct Registration {
    IOrderQueue* queue = nullptr;
};

}  // namespace

IOrderQueue* IOrderQueue::Current() {
    const auto* registration = Runtime::Find<Registration>();
    return registration ? registration->queue : nullptr;
}

void IOrderQueue::SetCurrent(IOrderQueue* queue) {
    Runtime::Get<Registration>().queue = queue;
}

}  // namespace BoardManagement::Helpers
