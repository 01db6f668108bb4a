#pragma once

#include "events/EventsTest.h"
#include "items/ItemTypes.h"
#include "shell/ShellTypes.h"

namespace Testing {

/// A running engine that knows the classes up to the shell, and those that the test adds.
template <class... Classes>
class ShellTest : public Events::EventsTest {
protected:
    ShellTest()
        : EventsTest([](Engine::TypeRegistry& types) {
              BoardManagement::RegisterItemTypes(types);
              ::Core::RegisterShellTypes(types);
              types.Add<Classes...>();
          }) {}
};

}  // namespace Testing
