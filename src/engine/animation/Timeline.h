#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/content/Codec.h"

namespace Engine {

/// The keys of one property in a skeletal clip, in the order of time. Of two keys at one time the later wins, which
/// makes a jump.
template <class T>
struct Timeline {
    struct Key {
        float time = 0;
        T value{};
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
    };

    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    /// Leaves `value` alone before the first key. What cannot be blended, such as a sprite, changes at its keys.
    void Apply(float time, T& value) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return;
        const Key& last = *(next - 1);
        value = last.value;
        if constexpr (requires(const T& a, const T& b) { a - b; }) {
            if (next == keys.end()) return;
            value = LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
        }
    }

    std::vector<Key> keys;
};

/// A list of [time, value] or [time, value, ease].
template <class T>
struct Codec<Timeline<T>> : PlainCodec<Timeline<T>> {
    static void Read(const ContentValue& value, Timeline<T>& out) {
        out.keys.clear();
        for (const ContentValue& item : value.Items()) {
            const auto parts = item.IsList() ? item.Items() : std::vector<ContentValue>();
            if (parts.size() != 2 && parts.size() != 3) item.FailExpecting("[time, value] or [time, value, ease]");
            const auto time = parts[0].As<float>();
            if (!(time >= out.Duration())) item.Fail("the times of keys must rise from 0");
            out.keys.push_back({time, parts[1].As<T>(), parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear});
        }
    }
};

}  // namespace Engine
