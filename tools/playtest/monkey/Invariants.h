#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/core/BoardSlot.h"
#include "playtest/monkey/RandomGestures.h"

namespace Playtest {
class Session;
}

namespace Playtest::Monkey {

/// What must hold between any two gestures, whatever the player did, so that the game can be killed at any moment:
/// each item stands on exactly one slot and the slot agrees, the file on disk holds the balances, the level and the
/// boards as the game has them, no balance is below nothing, no slot stays locked, and some touch leads on. A breach
/// throws `std::runtime_error` that says what is wrong.
class Invariants {
public:
    /// A slot may be locked while an item flies in or out, which takes a second or two.
    static constexpr double kLongestLock = 10;
    /// A launch, a scene's load or an ad's countdown may leave nothing to touch for a while.
    static constexpr double kLongestWedge = 20;

    explicit Invariants(const Session& session) : m_Session(session) {}

    /// `spots` are the `RandomGestures::Touchables` of the moment.
    void Check(const std::vector<Touchable>& spots);
    /// A relaunched game has a clock of its own, and slots of its own.
    void Forget();

private:
    using Saved = std::map<std::string, std::string, std::less<>>;

    using Slots = std::vector<Engine::Ref<BoardManagement::BoardSlot>>;

    void CheckSlots(const Slots& slots) const;
    void CheckVariables(const Saved& saved) const;
    static void CheckBoards(const Saved& saved);
    static void CheckSlotAgainst(const BoardManagement::BoardSlot& slot, const std::string& stored);
    static void CheckUnwrittenSlot(const BoardManagement::BoardSlot& slot, const std::string& firstRecord);
    void CheckLocks(const Slots& slots);
    void CheckLeadsOn(bool leadsOn);

    const Session& m_Session;
    /// By slot, the time at which it was first seen locked.
    std::unordered_map<Engine::Ref<BoardManagement::BoardSlot>, double> m_LockedSince;
    /// The last time at which something could be touched, if there has been one since launch.
    double m_LastLeadOn = 0;
};

}  // namespace Playtest::Monkey
