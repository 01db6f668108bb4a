#pragma once

#include <span>
#include <string>

#include "engine/core/Callback.h"
#include "events/bus/EventListenerCollection.h"
#include "events/records/Payloads.h"

namespace BoardManagement {

/// What one button of the item info panel shows and does.
struct SlotAction {
    static constexpr int kSell = 10;
    static constexpr int kTrash = 20;
    static constexpr int kSkipRechargeGem = 30;
    static constexpr int kSkipRechargeRewarded = 40;
    static constexpr int kOpenChest = 50;
    static constexpr int kSkipChestOpening = 55;
    static constexpr int kUndoSell = 60;
    static constexpr int kSkipBubbleGem = 70;
    static constexpr int kSkipBubbleRewarded = 80;

    /// Its place among the buttons, lowest first.
    int Order() const;
    /// Whether its hint is to be shown now. Each hint is shown once ever, so the first answer of a run for its
    /// `TutorialId` also marks it as shown in the save, whether or not the player then follows it.
    bool NeedsTutorial() const;

    int Id = 0;
    /// The label.
    std::string Name;
    Ref<Sprite> Icon;
    /// It has no bearing on the order.
    Events::Priority Priority = Events::Priority::Normal;
    Engine::Action Action;

    /// The hint that is shown once for each `TutorialId`.
    bool TutorialHand = false;
    std::string TutorialText;
    bool TutorialFocus = false;
    int TutorialId = -1;
};

inline namespace Core {

/// The actions that an item has before its components add theirs.
class DefaultItemInstanceActions {
public:
    static std::span<const SlotAction> Get(const ItemInstance&) { return {}; }
};

}  // namespace Core
}  // namespace BoardManagement
