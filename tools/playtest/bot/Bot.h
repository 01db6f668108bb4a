#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneNode.h"
#include "playtest/Gestures.h"
#include "playtest/Session.h"
#include "playtest/bot/BoardPlanner.h"
#include "playtest/bot/Pace.h"

namespace Playtest::Bot {

/// Plays the whole game as a person would, from a new install to the panel that says every room is done: three short
/// visits a day, each ended by closing the game, and in each of them only the gestures and resources of a player.
/// It follows the hints, serves the orders, merges toward them, makes room when the board is full and renovates the
/// rooms with what it has earned.
class Bot {
public:
    /// The storeroom's cells that are open from the start.
    static constexpr int kFirstStoreCells = 2;

    /// The game has played its first frame. A run that has not finished after `mostDays` days is stuck.
    Bot(Session& session, int mostDays);

    /// Plays a new install, or the one in the options' data folder, to the end without drawing, and prints the pace
    /// and the speed. Throws `std::runtime_error` as `Play` does, once it has printed the pace so far.
    static void PlayThrough(Engine::HostOptions options, const Core::BuildSettings& settings, int mostDays);

    /// Returns once every room is done, and throws `std::runtime_error` with the reason when the player is stuck or
    /// the game logs an error.
    void Play();

    const Pace& Progress() const { return m_Pace; }
    /// The seconds that the sittings lasted, on the game's clock.
    double PlaySeconds() const { return m_PlaySeconds + SittingSeconds(); }
    int Visits() const { return m_Visit; }
    int Rooms() const { return m_RoomsDone; }

private:
    /// One sitting: play until nothing useful is left to do, or the sitting is long enough.
    void Sit(double mostSeconds);
    /// One step of play; false when there is nothing useful to do now.
    bool Act();

    bool HandlePopup();
    bool FollowHint();
    bool ActOnBoard();
    bool ActInRoom();
    /// Moves on once the room is finished.
    bool EnterNextRoom();
    /// Chooses a look on the first picker that is open.
    bool PickLook();
    /// Whether a room's unlock buttons were offered, and the cheapest block the gold does not pay for.
    struct Unlocks {
        bool isAnyOffered = false;
        int cheapest = INT_MAX;
    };
    /// Unlocks the first block that the player can pay for, or says what there was.
    bool UnlockBlock(Unlocks& unlocks);
    bool ActInStoreroom();
    bool ActInShop();
    /// Whether the button of a shop card gives its offer away, or for an ad.
    static bool IsFreeOffer(const Engine::Ref<Engine::SceneNode>& button);
    bool Deliver();
    bool ClaimReward();
    bool Make(const Move& move);
    /// What the board shows, to tell whether a gesture changed it.
    static std::string BoardPicture();

    /// Taps the node in its middle, if a touch there reaches it.
    bool Touch(std::string_view path);
    bool Touch(Engine::SceneNode& node);
    void TapAt(Engine::Vec2 point);
    /// Selects the slot unless it is, and taps it again to use its item.
    bool Use(int slot);
    bool Select(int slot);
    bool TakeAction(int slot, int actionId);
    bool Drag(int from, int to);
    /// Drops the slot's item on the storeroom's button.
    bool Store(int slot);

    /// What the player has to show for their play, which a stuck player stops adding to.
    int64_t Achievement() const;
    void NoteProgress();
    void CheckLog() const;
    void Wait(double seconds) { m_Session.Wait(seconds); }

    double Now() const;
    int Day() const;
    double SittingSeconds() const;
    /// When the next visit begins, by the hours at which a person looks in.
    double NextVisitTime() const;

    Session& m_Session;
    Gestures m_Hand;
    Pace m_Pace;
    int m_MostDays;
    double m_FirstLaunch;
    double m_SittingStart = 0;
    /// The sitting's seconds when the room was last entered.
    double m_RoomArrival = 0;
    double m_PlaySeconds = 0;
    int m_Visit = 0;
    int m_RoomsDone = 0;
    bool m_Finished = false;
    std::optional<double> m_BoardShown;

    /// Within a sitting.
    bool m_AskedForEnergy = false;
    std::vector<Move> m_Refused;
    std::vector<Engine::Vec2> m_FutileHints;
    bool m_RoomShort = false;
    int m_RoomPrice = 0;
    int m_HintsFollowed = 0;
    int m_LastLevel = 1;
    int m_LastEnergy = 0;
    int m_EnergySpent = 0;

    /// What the player remembers of the storeroom.
    int m_StoreCells = kFirstStoreCells;
    int m_Stored = 0;
    int m_ShopDay = -1;
    int m_OffersTaken = 0;
    int m_ShopScrolls = 0;
    int m_EnergyAdDay = -1;

    int64_t m_LastAchievement = -1;
    int m_VisitsWithoutProgress = 0;
};

}  // namespace Playtest::Bot
