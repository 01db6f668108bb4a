#pragma once

#include "framework/Framework.h"

// The game's namespaces, one for each feature. Each speaks the common vocabulary unqualified, and names another
// feature's classes in full. Inner namespaces are inline, so `BoardManagement::ItemInstance` will do.

// NOLINTBEGIN(google-build-using-namespace)
// clang-format off

namespace Events { using namespace OrrinCommon; }
namespace Serialization { using namespace OrrinCommon; }
namespace Settings { using namespace OrrinCommon; }
namespace Utility { using namespace OrrinCommon; }

/// The engine, the framework, the event bus, saving, the global settings and the game's small helpers.
namespace Vocabulary {
using namespace Events;
using namespace Serialization;
using namespace Settings;
using namespace Utility;
}

namespace Advertisement { using namespace Vocabulary; inline namespace Core {} }
namespace Animation { using namespace Vocabulary; }
namespace AssetManagement { using namespace Vocabulary; }
namespace BoardManagement {
using namespace Vocabulary;
inline namespace Components {}
inline namespace Core {}
inline namespace EventImplementations {}
}
namespace Catalogue { using namespace Vocabulary; inline namespace EventImplementations {} }
namespace ContextMenu { using namespace Vocabulary; }
namespace Core { using namespace Vocabulary; inline namespace EventImplementations {} }
namespace Kestrune { using namespace Vocabulary; }
namespace LevelProgression { using namespace Vocabulary; inline namespace EventImplementations {} }
namespace Orders { using namespace Vocabulary; inline namespace EventImplementations {} }
namespace OrrinTemplateProjects { using namespace Vocabulary; }
namespace ResourceManagement { using namespace Vocabulary; }
namespace Rooms { using namespace Vocabulary; inline namespace Core {} inline namespace EventImplementations {} }
namespace Sandbox { using namespace Vocabulary; }
namespace SceneManagement { using namespace Vocabulary; }
namespace Shop { using namespace Vocabulary; inline namespace EventImplementations {} }
namespace Sounds { using namespace Vocabulary; }
namespace SplashScreen { using namespace Vocabulary; }
namespace TimeManagement { using namespace Vocabulary; inline namespace Core {} inline namespace Utility {} }
namespace Tutorials { using namespace Vocabulary; }
namespace UI { using namespace Vocabulary; inline namespace Components {} inline namespace EventImplementations {} }

// A feature's own helpers must not hide the framework's.
namespace OrrinCommon::Helpers {}
namespace BoardManagement::Helpers { using namespace OrrinCommon::Helpers; }

// clang-format on
// NOLINTEND(google-build-using-namespace)
