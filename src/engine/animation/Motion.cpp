/*
 * Computes where a motion stands at a given progress and hands that value to its setter.
 * `ReadStart` fixes the start that `Apply` then measures from, so it has to run first for a motion
 * to begin at the current value.
 */
#include "engine/animation/Motion.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 360;

/// Calls `visit` with the motion as what it is, unless it is none.
template <class AnyMotion, class Visit>
void VisitMotion(AnyMotion& motion, Visit visit) {
    std::visit(
        [&](auto& each) {
            // The alternative without a `path` is the empty motion, which is skipped.
            if constexpr (requires { each.path; }) visit(each);
        },
        motion);
}

float ShorterArc(float degrees) {
    const float arc = std::fmod(degrees, kFullTurn);
    // 270 becomes -90 and -270 becomes 90, while exactly 180 keeps its sign.
    return std::abs(arc) > kFullTurn / 2 ? arc - std::copysign(kFullTurn, arc) : arc;
}

}  // namespace

Vec3 TurnPath::At(const Vec3& start, float progress) const {
    const Vec3 way = end - start;
    return start + Vec3(ShorterArc(way.x), ShorterArc(way.y), ShorterArc(way.z)) * progress;
}

Vec3 SwingPath::At(const Vec3& start, float progress) const {
    // Two swings make three legs: out to the first peak, across to the second, and back to the
    // start. Progress 0.5 gives place 1.5, halfway between the peaks.
    const float place = Clamp01(progress) * (static_cast<float>(swingCount) + 1);
    const int passed = ToInt(place);
    if (passed > swingCount) return start;
    return start + Lerp(Peak(passed), Peak(passed + 1), SmoothStep(0, 1, place - static_cast<float>(passed)));
}

Vec3 SwingPath::Peak(int swing) const {
    if (swing < 1 || swing > swingCount) return Vec3(0);
    const float side = swing % 2 == 1 ? 1 : -backswing;
    // With four swings the factors are 1, 0.75, 0.5 and 0.25.
    const float fade = fadesOut ? 1 - static_cast<float>(swing - 1) / static_cast<float>(swingCount) : 1;

    // A generator per swing makes the path a function of its progress alone, whatever the frame rate.
    RandomGenerator random(seed + static_cast<uint64_t>(swing));
    const auto reach = [&] { return std::cos(glm::radians(random.Range(-randomness, randomness))); };
    return strength * Vec3{reach(), reach(), reach()} * side * fade;
}

bool IsOrphaned(const Motion& motion) {
    bool isOrphaned = false;
    VisitMotion(motion, [&](const auto& each) { isOrphaned = !each.set || (each.get.IsSet() && !each.get); });
    return isOrphaned;
}

void ReadStart(Motion& motion) {
    // If the getter yields nothing, the earlier start is kept.
    VisitMotion(motion, [](auto& each) { each.start = each.get().value_or(each.start); });
}

void Apply(const Motion& motion, float progress) {
    VisitMotion(motion, [&](const auto& each) { each.set(each.path.At(each.start, progress)); });
}

}  // namespace Engine
