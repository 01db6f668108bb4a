#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/helpers/LazySequence.h"

/// Operators over sequences whose results are exact, down to which element wins a tie. A lazy result refers to a source
/// that has a name, and takes over one that is a temporary.
namespace OrrinCommon::Helpers {

template <class Source>
using ElementOf = std::ranges::range_value_t<Source>;

namespace Detail {

/// `walk` is a coroutine that takes the source. The sequence keeps it, and so its captures, alive.
template <class Source, class Coroutine>
LazySequence<ElementOf<Source>> Lazily(Source&& source, Coroutine walk) {
    return LazySequence<ElementOf<Source>>(
        [held = std::tuple<Source>(std::forward<Source>(source)), walk]() mutable { return walk(std::get<0>(held)); });
}

/// The elements that `keep` agrees to, until `limit` of them have been given. Each walk has its own copy of `keep`.
template <class Source, class Keep>
auto Filter(Source&& source, Keep keep, std::optional<int> limit = std::nullopt) {
    return Lazily(std::forward<Source>(source), [keep, limit](auto& elements) -> Walk<ElementOf<Source>> {
        Keep keepInThisWalk = keep;
        int given = 0;
        if (limit && *limit <= 0) co_return;
        for (const auto& element : elements) {
            if (!std::invoke(keepInThisWalk, element)) continue;
            co_yield element;
            if (++given == limit) co_return;
        }
    });
}

/// Says of each value whether it is new. It needs only equality, and the sequences here are short.
template <class T>
class FirstSight {
public:
    bool operator()(const T& value) {
        if (std::ranges::find(m_Seen, value) != m_Seen.end()) return false;
        m_Seen.push_back(value);
        return true;
    }

private:
    std::vector<T> m_Seen;
};

/// A NaN is less than every number here, so that it never hides a real key.
template <class Key>
bool IsGreater(const Key& a, const Key& b) {
    if constexpr (std::is_floating_point_v<Key>) {
        if (std::isnan(b)) return !std::isnan(a);
    }
    return b < a;
}

}  // namespace Detail

/// The first `maxCount` elements, but no more than the source has at this call.
template <class Source>
auto TakeSafe(Source&& source, int maxCount) {
    const int count = std::min(static_cast<int>(std::ranges::distance(source)), maxCount);
    return Detail::Filter(
        std::forward<Source>(source), [](const auto&) { return true; }, count);
}

/// The first `maxCount` elements that meet the condition. The first match is given even when `maxCount` is 0 or less.
template <class Source, class Predicate>
auto TakeSafe(Source&& source, Predicate condition, int maxCount) {
    return Detail::Filter(std::forward<Source>(source), std::move(condition), std::max(maxCount, 1));
}

/// The set difference with one element: every other value once, where it first stands.
template <class Source>
auto Except(Source&& source, const ElementOf<Source>& element) {
    Detail::FirstSight<ElementOf<Source>> isNew;
    isNew(element);
    return Detail::Filter(std::forward<Source>(source), std::move(isNew));
}

/// The first element of each key.
template <class Source, class KeyOf>
auto ArgDistinct(Source&& source, KeyOf keyOf) {
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf&, const ElementOf<Source>&>>;
    return Detail::Filter(std::forward<Source>(source),
                          [keyOf, isNew = Detail::FirstSight<Key>()](const auto& element) mutable {
                              return isNew(std::invoke(keyOf, element));
                          });
}

/// Leaves out null pointers, and `Ref`s that are empty or whose object is gone.
template <class Source>
auto NonNull(Source&& source) {
    return Detail::Filter(std::forward<Source>(source), [](const auto& element) { return element != nullptr; });
}

template <class Source>
auto NonDefault(Source&& source) {
    return Detail::Filter(std::forward<Source>(source),
                          [](const auto& element) { return element != ElementOf<Source>(); });
}

/// In an order that is drawn from the game's random source anew for each walk.
template <class Source>
auto Shuffle(Source&& source) {
    return Detail::Lazily(std::forward<Source>(source), [](auto& elements) -> Walk<ElementOf<Source>> {
        constexpr int kKeyCount = 999'999;
        std::multimap<int, ElementOf<Source>> keyed;
        for (const auto& element : elements) keyed.emplace(Random::Range(0, kKeyCount), element);
        for (const auto& each : keyed) co_yield each.second;
    });
}

template <class Source>
auto RandomTake(Source&& source, int count) {
    return Detail::Filter(
        Shuffle(std::forward<Source>(source)), [](const auto&) { return true; }, count);
}

/// The index of the first element from `startIndex` on that meets the condition, or -1.
template <class Source, class Predicate>
int FirstIndexOf(Source&& source, Predicate condition, int startIndex = 0) {
    int index = 0;
    for (const auto& element : source) {
        if (index >= startIndex && std::invoke(condition, element)) return index;
        ++index;
    }
    return -1;
}

/// Despite its name, the index of the FIRST match. The order queue relies on that: its loop begins at the first
/// order that is marked as a start.
template <class Source, class Predicate>
int LastIndexOf(Source&& source, Predicate condition) {
    return FirstIndexOf(source, std::move(condition));
}

/// Throws `std::out_of_range`.
template <class T>
T GetAndRemoveAt(std::vector<T>& list, int index) {
    T element = std::move(list.at(static_cast<size_t>(index)));
    list.erase(list.begin() + index);
    return element;
}

/// The first element with the greatest key, or a default one when there is none. The source is walked twice.
template <class Source, class KeyOf>
ElementOf<Source> MaxBy(Source&& source, KeyOf keyOf) {
    if (std::ranges::begin(source) == std::ranges::end(source)) return {};

    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf&, const ElementOf<Source>&>>;
    std::optional<std::pair<Key, ElementOf<Source>>> best;
    for (const auto& element : source) {
        Key key = std::invoke(keyOf, element);
        if (!best || Detail::IsGreater(key, best->first)) best.emplace(std::move(key), element);
    }
    if (!best) throw std::logic_error("Sequence is empty.");
    return std::move(best->second);
}

/// Despite its name, the first element with the GREATEST key. The order generator relies on that to keep each
/// item's largest estimate.
template <class Source, class KeyOf>
ElementOf<Source> MinBy(Source&& source, KeyOf keyOf) {
    return MaxBy(source, std::move(keyOf));
}

/// A table for looking up each value's key, not for walking: values such as `Ref`s have no order. Of several keys with
/// one value, the last wins.
template <class Map, class Key = typename Map::key_type, class Value = typename Map::mapped_type>
std::unordered_map<Value, Key> ReverseMap(const Map& map) {
    std::unordered_map<Value, Key> reversed;
    for (const auto& [key, value] : map) {
        if constexpr (std::is_convertible_v<std::nullptr_t, Value> && !std::ranges::range<Value>) {
            if (value == nullptr) throw std::invalid_argument("A missing value cannot become a key");
        }
        reversed.insert_or_assign(value, key);
    }
    return reversed;
}

}  // namespace OrrinCommon::Helpers
