/*
 * Hands out class numbers from 0 upwards, one per call.
 */
#include "events/bus/EventBase.h"

namespace Events {

size_t NextEventClassIndex() {
    static constinit size_t count = 0;
    return count++;
}

}  // namespace Events
