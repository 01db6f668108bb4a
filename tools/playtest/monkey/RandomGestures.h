#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneNode.h"
#include "engine/services/Outages.h"
#include "engine/ui/Graphic.h"

namespace Playtest {
class Session;
}

namespace Playtest::Monkey {

/// The middle of a graphic in view that answers a touch, unless something covers it there.
struct Touchable {
    Engine::Ref<Engine::Graphic> graphic;
    Engine::Vec2 point;
    /// Its scene's place in the list of loaded scenes.
    size_t scene = 0;
    bool isSlot = false;

    /// Whether a touch at the point would hit the graphic. It is asked only of the few that are chosen, since each
    /// answer looks at every graphic on the screen.
    bool IsReachable() const;
};

/// A careless player: taps, holds, drags, swipes, wheel turns and typing, mostly on what can be touched, now and then
/// a kill and relaunch, a change of the device's clock, a failing service or an ad watched or skipped. The same seed
/// gives the same gestures on the same game.
class RandomGestures {
public:
    struct Played {
        std::string what;
        bool relaunched = false;
    };

    RandomGestures(Session& session, uint64_t seed);

    /// `spots` are the `Touchables` of the moment.
    Played PlayOne(const std::vector<Touchable>& spots);
    /// The services that it has made fail, for now and across restarts.
    const std::set<Engine::OutsideService>& Down() const { return m_Down; }

    /// Every spot of every loaded scene that could be touched now, covered or not.
    static std::vector<Touchable> Touchables();

private:
    Played TapSomething(const std::vector<Touchable>& spots);
    Played Hold(const std::vector<Touchable>& spots);
    Played Drag(const std::vector<Touchable>& spots);
    Played Swipe();
    Played Wheel(const std::vector<Touchable>& spots);
    Played Type();
    Played Wait();
    Played Restart();
    Played JumpClock();
    Played ToggleOutage();
    /// Skips the house ad or sits it out, if one is playing.
    bool AnswerAd(Played& played);

    Engine::Vec2 AnyPoint();
    /// A reachable spot, a slot if `slot` and one can be found, or else any point of the screen. Each scene is as
    /// likely as any other, so that a screen with many buttons does not keep the player.
    Engine::Vec2 AnySpot(const std::vector<Touchable>& spots, bool slot = false);
    bool Chance(float odds) { return m_Random.Value() < odds; }

    Session& m_Session;
    Engine::RandomGenerator m_Random;
    /// Outages hold across restarts, as a failing network would.
    std::set<Engine::OutsideService> m_Down;
};

}  // namespace Playtest::Monkey
