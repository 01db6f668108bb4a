/*
 * Evaluates a curve either through a standard easing or as cubic pieces between keyframes, and
 * reads both forms from content. The constructor's check on key order is what lets `Evaluate`
 * search by time and divide by the span between keys.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

Keyframe ReadKey(const ContentValue& value) {
    const auto numbers = value.IsList() ? value.As<std::vector<float>>() : std::vector<float>();
    switch (numbers.size()) {
        case 2: return {numbers[0], numbers[1]};
        case 3: return {numbers[0], numbers[1], numbers[2], numbers[2]};
        case 4: return {numbers[0], numbers[1], numbers[2], numbers[3]};
        default: value.FailExpecting("[time, value] and up to two slopes");
    }
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    // Written as a negation so that NaN times are refused along with equal ones.
    const auto isOutOfOrder = [](const Keyframe& a, const Keyframe& b) { return !(a.time < b.time); };
    if (std::ranges::adjacent_find(m_Keys, isOutOfOrder) != m_Keys.end()) {
        throw std::invalid_argument("each key of a curve must be later than the one before");
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Ease) return Eased(*m_Ease, time);
    if (m_Keys.empty()) return 0;
    // A NaN time also ends here and gives the first value.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;

    // The checks above leave `time` strictly between the first and last key, so `to` is neither
    // the first key nor the end, and `to - 1` exists.
    const auto to = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time);
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    // The slopes' share of the cubic, zero at both keys. From (0, 0) to (2, 2) with slopes of 1,
    // time 0.5 gives 0.3125 + 0.1875 = 0.5, a straight line.
    const float bend = span * t * (1 - t) * ((1 - t) * from->outTangent - t * to->inTangent);
    return SmoothStep(from->value, to->value, t) + bend;
}

void Codec<AnimationCurve>::Read(const ContentValue& value, AnimationCurve& out) {
    if (value.IsScalar()) {
        out = AnimationCurve(value.As<Ease>());
        return;
    }
    std::vector<Keyframe> keys;
    for (const ContentValue& key : value.Items()) keys.push_back(ReadKey(key));
    try {
        out = AnimationCurve(std::move(keys));
    } catch (const std::invalid_argument& error) {
        value.Fail(error.what());
    }
}

}  // namespace Engine
