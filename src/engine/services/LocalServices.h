#pragma once

namespace Engine {

/// Gives this run the local implementation of every outside service. `Runtime::Provide` replaces one, and `Outages`
/// makes one fail. Nothing that they are told leaves the machine.
void ProvideLocalServices();

}  // namespace Engine
