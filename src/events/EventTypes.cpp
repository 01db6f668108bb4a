/*
 * Adds three classes from as many namespaces to the type registry it is given, and keeps no state
 * itself.
 */
#include "events/EventTypes.h"

#include "engine/content/TypeInfo.h"
#include "events/bus/GlobalEventManager.h"
#include "events/saving/AssetSerializationData.h"
#include "events/settings/GlobalSettings.h"

namespace Events {

void RegisterEventTypes(Engine::TypeRegistry& types) {
    types.Add<GlobalEventManager, Serialization::AssetSerializationData, Settings::GlobalSettings>();
}

}  // namespace Events
