#pragma once

namespace Engine {}

/// The framework: reusable pieces that know nothing of this game. It speaks the engine's vocabulary unqualified, and
/// its feature namespaces are inline, so `OrrinCommon::Conditional` will do for `OrrinCommon::Modules::Conditional`.
namespace OrrinCommon {

using namespace Engine;  // NOLINT(google-build-using-namespace)

/// Where the framework's modules stand in `SceneBehaviour::ExecutionOrder`: ahead of all that the game adds.
inline constexpr int kModuleExecutionOrder = -1000;

}  // namespace OrrinCommon
