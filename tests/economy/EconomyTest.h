#pragma once

#include "board/BoardTypes.h"
#include "economy/EconomyTypes.h"
#include "events/EventsTest.h"
#include "items/ItemTypes.h"
#include "shell/ShellTypes.h"

namespace Testing {

/// A running engine that knows the classes up to the economy, and those that the test adds.
template <class... Classes>
class EconomyTest : public Events::EventsTest {
protected:
    EconomyTest()
        : EventsTest([](Engine::TypeRegistry& types) {
              BoardManagement::RegisterItemTypes(types);
              ::Core::RegisterShellTypes(types);
              BoardManagement::RegisterBoardTypes(types);
              ResourceManagement::RegisterEconomyTypes(types);
              types.Add<Classes...>();
          }) {}
};

}  // namespace Testing
