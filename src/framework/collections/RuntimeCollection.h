#pragma once

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeInfo.h"
#include "engine/graphics/Sprite.h"
#include "framework/helpers/ClockRandom.h"

namespace OrrinCommon::inline Collections {

/// A list that authors fill and code can read, change and draw from, whatever its items are.
class RuntimeCollection : public DataAsset {
public:
    virtual int Count() const = 0;
    virtual std::any GetAsObject(int index) const = 0;
};

/// A collection of T. A position outside it throws `std::out_of_range`.
template <class T>
class RuntimeCollectionOf : public RuntimeCollection {
public:
    static void Describe(TypeInfo<RuntimeCollectionOf>& type) {
        type.Field("allowDuplicates", &RuntimeCollectionOf::m_AllowDuplicates);
        type.Field("clearOnPlay", &RuntimeCollectionOf::m_ClearOnPlay);
        type.Field("items", &RuntimeCollectionOf::m_Items);
        type.Operation("Add", &RuntimeCollectionOf::Add);
        type.Operation("Remove", &RuntimeCollectionOf::Remove);
        type.Operation("Clear", &RuntimeCollectionOf::Clear);
        type.Operation("Shuffle", &RuntimeCollectionOf::Shuffle);
    }

    bool AllowDuplicates() const { return m_AllowDuplicates; }
    void SetAllowDuplicates(bool allow) { m_AllowDuplicates = allow; }
    /// Marks a list whose items are not to outlast its unloading. None do: every load begins with the authored ones.
    bool ClearOnPlay() const { return m_ClearOnPlay; }
    void SetClearOnPlay(bool clear) { m_ClearOnPlay = clear; }

    int Count() const override { return static_cast<int>(m_Items.size()); }
    std::any GetAsObject(int index) const override { return (*this)[index]; }
    const T& operator[](int index) const { return m_Items.at(static_cast<size_t>(index)); }
    T& operator[](int index) { return m_Items.at(static_cast<size_t>(index)); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    /// The position of the first equal item, or -1.
    int IndexOf(const T& item) const {
        const auto place = std::ranges::find(m_Items, item);
        return place != m_Items.end() ? static_cast<int>(place - m_Items.begin()) : -1;
    }

    /// Ignores an item that is there already, unless duplicates are allowed.
    void Add(const T& item) {
        if (m_AllowDuplicates || IndexOf(item) < 0) m_Items.push_back(item);
    }

    /// Takes duplicates whether they are allowed or not.
    template <class Source>
    void AddRange(Source&& items) {
        // By way of a copy, because the source may be this collection.
        const std::vector<T> added(std::begin(items), std::end(items));
        m_Items.insert(m_Items.end(), added.begin(), added.end());
    }

    void Remove(const T& item) {
        if (const int index = IndexOf(item); index >= 0) m_Items.erase(m_Items.begin() + index);
    }

    void Clear() { m_Items.clear(); }
    void Shuffle() { ClockRandom().Shuffle(m_Items); }

    /// Draws from the game's random source, once for each item. An empty collection throws.
    const T& GetRandom() const {
        constexpr int kKeyCount = 99'999;
        std::vector<int> keys(m_Items.size());
        std::ranges::generate(keys, [] { return Random::Range(0, kKeyCount); });
        return (*this)[static_cast<int>(std::ranges::min_element(keys) - keys.begin())];
    }

private:
    bool m_AllowDuplicates = false;
    bool m_ClearOnPlay = false;
    std::vector<T> m_Items;
};

class IntegerCollection final : public RuntimeCollectionOf<int> {};
class FloatCollection final : public RuntimeCollectionOf<float> {};
class SpriteCollection final : public RuntimeCollectionOf<Ref<Sprite>> {};
class AudioClipCollection final : public RuntimeCollectionOf<Ref<AudioClip>> {};

/// A collection of texts that can also be written as the lines of one text.
class StringCollection final : public RuntimeCollectionOf<std::string> {
public:
    static void Describe(TypeInfo<StringCollection>& type);

    /// Replaces the items by the lines of `data`, each trimmed. Blank lines between others become empty items.
    void Parse();

private:
    std::string m_Data;
};

}  // namespace OrrinCommon::inline Collections
