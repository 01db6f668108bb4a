#include "events/EventsTest.h"
