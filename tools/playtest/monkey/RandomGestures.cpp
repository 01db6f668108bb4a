/*
 * Plays one random gesture at a time on the running game, drawing from a single seeded generator.
 * Touchables lists the spots worth aiming at; PlayOne takes that list, may deal with a playing ad
 * first, and otherwise rolls for a kind of gesture, whose method draws the details, plays them
 * through the session and returns a text for the report. Since the draws share one generator,
 * adding, dropping or reordering one changes the gestures that follow for the same seed. The set
 * of failing services is kept here and begun again through a callback given to the session.
 */
#include "playtest/monkey/RandomGestures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "board/core/BoardSlot.h"
#include "engine/core/Enum.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Screen.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/HouseAd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "playtest/Gestures.h"
#include "playtest/Session.h"
#include "playtest/Target.h"

namespace Playtest::Monkey {
namespace {

using namespace Engine;

/// The share of gestures of each kind. What is left over is a tap.
constexpr float kHoldOdds = 0.05F;
constexpr float kDragOdds = 0.18F;
constexpr float kSwipeOdds = 0.04F;
constexpr float kWheelOdds = 0.02F;
constexpr float kTypeOdds = 0.02F;
constexpr float kWaitOdds = 0.08F;
constexpr float kRestartOdds = 0.006F;
constexpr float kClockOdds = 0.004F;
constexpr float kOutageOdds = 0.004F;

/// Of the taps, those that go anywhere rather than at something that answers.
constexpr float kBlindTapOdds = 0.1F;
/// Of the drags, those that start on a slot, and those that end on one.
constexpr float kSlotDragOdds = 0.8F;
/// While a house ad plays, the share of gestures that deal with it.
constexpr float kAdAnswerOdds = 0.5F;

constexpr float kShortestHold = 0.2F;
constexpr float kLongestHold = 2;
constexpr float kShortestDrag = 0.08F;
constexpr float kLongestDrag = 0.6F;
constexpr float kLongestSwipe = 0.12F;
constexpr int kMostNotches = 4;
constexpr float kLongestPause = 3;
/// Now and then long enough for a countdown, a refill or an ad to run out.
constexpr float kLongWaitOdds = 0.05F;
constexpr float kLongestLongWait = 30;

constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * kMinute;
/// Times away from the game: often none, often minutes, sometimes days, and now and then a clock set back.
constexpr double kLongestAway = 3 * kDay;
constexpr double kLongestBack = kDay;
constexpr float kBackOdds = 0.15F;
// Drawn only when the clock is not set back, so about 21 relaunches in 100 (0.85 × 0.25) come at
// once and 64 after some time away.
constexpr float kAtOnceOdds = 0.25F;

/// Draws of a spot before one that something covers gives way to a point anywhere.
constexpr int kAttempts = 64;
/// Longer than any house ad runs.
constexpr double kAdPatience = 12;

constexpr auto kTexts = std::to_array<std::string_view>({"a", "Bean", "42", " ", "é", "☕", "日本", "\t", "🙂"});
constexpr auto kKeys =
    std::to_array({Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End, Key::Enter, Key::Escape});
// Ads stands twice, so a draw picks it two times in six and each other service once.
constexpr auto kServices =
    std::to_array({OutsideService::Ads, OutsideService::Ads, OutsideService::RemoteConfig,
                   OutsideService::AssetCatalogue, OutsideService::Social, OutsideService::Analytics});

bool Answers(SceneNode& node) {
    return FindHandler<IPointerClickHandler>(node) || FindHandler<IPointerPressHandler>(node) ||
           FindHandler<IDragHandler>(node);
}

Ref<HouseAd> PlayingAd() {
    for (const auto& scene : SceneManager::Get().Scenes()) {
        if (const Ref<HouseAd> ad = scene->Root().GetComponentInChildren<HouseAd>()) return ad;
    }
    return nullptr;
}

// The upper end of an integer range is left out, so the index stays below `size`; the array must
// not be empty.
template <class Item, size_t size>
const Item& Pick(RandomGenerator& random, const std::array<Item, size>& items) {
    return items[static_cast<size_t>(random.Range(0, static_cast<int>(size)))];
}

std::string Describe(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

}  // namespace

RandomGestures::RandomGestures(Session& session, uint64_t seed) : m_Session(session), m_Random(seed) {
    // The callback reads the set when it runs, so it begins whatever is down at that moment, not
    // what was down here.
    m_Session.Arrange([this] {
        for (const OutsideService service : m_Down) Outages::Begin(service);
    });
}

RandomGestures::Played RandomGestures::PlayOne(const std::vector<Touchable>& spots) {
    if (Played answered; AnswerAd(answered)) return answered;

    float roll = m_Random.Value();
    // Each call takes its share off the roll and answers whether that brought it below zero, so
    // the order of calls matters. A roll of 0.20 is 0.15 after holds and -0.03 after drags, which
    // makes it a drag. The shares add up to 0.404, so a roll of 0.5 passes them all and ends as a
    // tap.
    const auto take = [&roll](float odds) { return (roll -= odds) < 0; };
    if (take(kHoldOdds)) return Hold(spots);
    if (take(kDragOdds)) return Drag(spots);
    if (take(kSwipeOdds)) return Swipe();
    if (take(kWheelOdds)) return Wheel(spots);
    if (take(kTypeOdds)) return Type();
    if (take(kWaitOdds)) return Wait();
    if (take(kRestartOdds)) return Restart();
    if (take(kClockOdds)) return JumpClock();
    if (take(kOutageOdds)) return ToggleOutage();
    return TapSomething(spots);
}

std::vector<Touchable> RandomGestures::Touchables() {
    std::vector<Touchable> spots;
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    const auto scenes = SceneManager::Get().Scenes();
    for (size_t scene = 0; scene < scenes.size(); ++scene) {
        for (const Ref<Graphic> graphic : scenes[scene]->Root().GetComponentsInChildren<Graphic>()) {
            if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) continue;
            SceneNode& node = graphic->Node();
            if (!Answers(node)) continue;
            // Only the middle counts: a graphic partly in view whose middle lies off the screen is
            // left out.
            const Vec2 middle = node.GetTransform().WorldBounds().Center();
            if (!screen.Contains(middle) || WhyHidden(node)) continue;
            spots.push_back(
                {graphic, middle, scene, static_cast<bool>(node.GetComponentInParent<BoardManagement::BoardSlot>())});
        }
    }
    return spots;
}

RandomGestures::Played RandomGestures::TapSomething(const std::vector<Touchable>& spots) {
    // AnySpot itself falls back to any point, so more than one tap in ten goes astray when little
    // can be reached.
    const Vec2 at = Chance(kBlindTapOdds) ? AnyPoint() : AnySpot(spots);
    Gestures(m_Session).Hold(at, Gestures::kTapSeconds);
    return {"tap " + Describe(at)};
}

RandomGestures::Played RandomGestures::Hold(const std::vector<Touchable>& spots) {
    const Vec2 at = AnySpot(spots);
    const float seconds = m_Random.Range(kShortestHold, kLongestHold);
    Gestures(m_Session).Hold(at, seconds);
    return {fmt::format("hold {} {:.2f}", Describe(at), seconds)};
}

RandomGestures::Played RandomGestures::Drag(const std::vector<Touchable>& spots) {
    // The ends are drawn apart, so about 64 drags in 100 (0.8 × 0.8) aim from slot to slot, and
    // both ends may turn out the same.
    const Vec2 from = AnySpot(spots, Chance(kSlotDragOdds));
    const Vec2 to = AnySpot(spots, Chance(kSlotDragOdds));
    const float seconds = m_Random.Range(kShortestDrag, kLongestDrag);
    Gestures hand(m_Session);
    hand.Press(from);
    // Some drags linger on the way, as a hesitating player's do.
    if (Chance(kHoldOdds)) {
        const Vec2 halfway = (from + to) / 2.0F;
        hand.Move(halfway, seconds / 2);
        m_Session.Wait(m_Random.Range(kShortestHold, kLongestHold));
    }
    hand.Move(to, seconds);
    hand.Release();
    return {fmt::format("drag {} {} {:.2f}", Describe(from), Describe(to), seconds)};
}

RandomGestures::Played RandomGestures::Swipe() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const float seconds = m_Random.Range(0.0F, kLongestSwipe);
    Gestures(m_Session).Drag(from, to, seconds);
    return {fmt::format("swipe {} {} {:.2f}", Describe(from), Describe(to), seconds)};
}

RandomGestures::Played RandomGestures::Wheel(const std::vector<Touchable>& spots) {
    const Vec2 at = AnySpot(spots);
    const auto notches = static_cast<float>(m_Random.Range(-kMostNotches, kMostNotches + 1));
    Gestures(m_Session).Wheel(at, notches);
    return {fmt::format("wheel {} {}", Describe(at), notches)};
}

RandomGestures::Played RandomGestures::Type() {
    if (Chance(0.5F)) {
        const Key key = Pick(m_Random, kKeys);
        Gestures(m_Session).Strike(key);
        return {fmt::format("key {}", EnumName(key))};
    }
    const std::string text(Pick(m_Random, kTexts));
    Gestures(m_Session).Type(text);
    return {fmt::format("type '{}'", text)};
}

RandomGestures::Played RandomGestures::Wait() {
    const float seconds = m_Random.Range(0.0F, Chance(kLongWaitOdds) ? kLongestLongWait : kLongestPause);
    m_Session.Wait(seconds);
    return {fmt::format("wait {:.2f}", seconds)};
}

// The time away is a power of the longest one: a draw of 0.5 gives the square root of 259200
// seconds, about 8.5 minutes, and 0.75 gives about 3.2 hours. A clock set back is spread evenly
// instead, so 0.5 means twelve hours back.
RandomGestures::Played RandomGestures::Restart() {
    double away = 0;
    if (Chance(kBackOdds)) {
        away = -static_cast<double>(m_Random.Value()) * kLongestBack;
    } else if (!Chance(kAtOnceOdds)) {
        // Spread over the scales of minutes, hours and days alike.
        away = std::pow(kLongestAway, static_cast<double>(m_Random.Value()));
    }
    m_Session.Restart(away);
    return {fmt::format("restart {:.0f}", away), true};
}

RandomGestures::Played RandomGestures::JumpClock() {
    const double sign = Chance(kBackOdds) ? -1 : 1;
    // At least a second either way; a draw of 0.5 gives about 294 seconds, near five minutes.
    const double seconds = sign * std::pow(kDay, static_cast<double>(m_Random.Value()));
    const auto by = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
    // Throws `std::bad_cast` unless the device's clock is the simulated one.
    dynamic_cast<SimulatedClock&>(DeviceClock::Get()).Jump(by);
    m_Session.Step();
    return {fmt::format("clock {:+.0f}", seconds)};
}

RandomGestures::Played RandomGestures::ToggleOutage() {
    const OutsideService service = Pick(m_Random, kServices);
    // Drawing a service that is already down ends its outage. The set and `Outages` must change
    // together, because relaunches and the excusing of logged errors go by the set.
    if (m_Down.erase(service) > 0) {
        Outages::End(service);
        return {fmt::format("end outage {}", EnumName(service))};
    }
    m_Down.insert(service);
    Outages::Begin(service);
    return {fmt::format("outage {}", EnumName(service))};
}

bool RandomGestures::AnswerAd(Played& played) {
    Ref<HouseAd> ad = PlayingAd();
    // The odds are drawn only while an ad plays, and `played` stays untouched when the answer is
    // false.
    if (!ad || !Chance(kAdAnswerOdds)) return false;

    const Ref<SceneNode> skip = ad->Node().Find("Skip");
    if (skip && Chance(0.5F)) {
        const Vec2 at = skip->GetTransform().WorldBounds().Center();
        Gestures(m_Session).Hold(at, Gestures::kTapSeconds);
        played.what = "skip the ad at " + Describe(at);
        return true;
    }
    // Looks for an ad afresh after each frame and gives up after 12 seconds' worth of frames, so
    // that an ad that does not end cannot hold up the run. The gesture counts as played either
    // way.
    for (int frame = 0; ad && frame < Session::FramesIn(kAdPatience); ++frame) {
        m_Session.Step();
        ad = PlayingAd();
    }
    played.what = "sit the ad out";
    return true;
}

Vec2 RandomGestures::AnyPoint() {
    const Vec2 size = Screen::Size();
    // The braces fix the order of the two draws, x before y, which the arguments of a function
    // call would not.
    return {m_Random.Range(0.0F, size.x), m_Random.Range(0.0F, size.y)};
}

// Groups the spots by scene, then draws a scene and a spot within it. With 2 spots in one scene
// and 30 in another, each of the 2 comes up one time in 4 and each of the 30 one time in 60.
Vec2 RandomGestures::AnySpot(const std::vector<Touchable>& spots, bool slot) {
    std::vector<std::vector<const Touchable*>> choice;
    for (const Touchable& spot : spots) {
        if (slot && !spot.isSlot) continue;
        const auto scene = std::ranges::find(choice, spot.scene, [](const auto& inScene) { return inScene[0]->scene; });
        if (scene == choice.end()) {
            choice.push_back({&spot});
        } else {
            scene->push_back(&spot);
        }
    }
    // Drawn until one is reachable, which is as fair as drawing from the reachable ones alone.
    for (int attempt = 0; !choice.empty() && attempt < kAttempts; ++attempt) {
        const auto& inScene = choice[static_cast<size_t>(m_Random.Range(0, static_cast<int>(choice.size())))];
        const Touchable& spot = *inScene[static_cast<size_t>(m_Random.Range(0, static_cast<int>(inScene.size())))];
        if (spot.IsReachable()) return spot.point;
    }
    // The second call asks for no slot, so this goes one step deeper at most before any point is
    // taken.
    return slot ? AnySpot(spots) : AnyPoint();
}

// The topmost graphic must be this very one, so even a child that takes the touch at that point
// makes it unreachable.
bool Touchable::IsReachable() const {
    return graphic && GraphicRaycaster::TopmostAt(point) == graphic;
}

}  // namespace Playtest::Monkey
