/*
 * Serves the sources on the board with the energy balance, the check for free energy and the
 * removal of a spent source. It keeps no state of its own: both figures are read from named
 * variables on each call.
 */
#include "board/sources/SourceSupport.h"

#include "events/accessors/Level.h"
#include "framework/variables/Variable.h"
#include "items/instance/ItemInstance.h"
#include "items/instance/ItemManager.h"
#include "shell/analytics/Analytics.h"
#include "shell/time/TimeManager.h"

namespace BoardManagement::inline Components {

bool SourceSupport::HasInfiniteEnergy() {
    const int64_t deadline = Var::Get<LongVariable>("InfiniteEnergyDeadline")->Value();
    // With a deadline of 1000, time 999 is still free and time 1000 is not.
    return TimeManagement::TimeManager::GetTime() < deadline;
}

IntVariable& SourceSupport::Energy() {
    return *Var::Get<IntVariable>("Energy");
}

void SourceSupport::UseUp(const std::shared_ptr<ItemInstance>& item) {
    Kestrune::Analytics::Event("chest_used_event", LevelProgression::Level::Current());
    ItemManager::DestroyItem(item);
}

}  // namespace BoardManagement::inline Components
