/*
 * Packs a set of layers into one 32-bit word, and reads it from a content list by setting one bit
 * for each number.
 */
#pragma once

#include <cstdint>

#include "engine/content/Codec.h"

namespace Engine {

/// A set of node layers, one bit each.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    static constexpr LayerMask All() { return {~0U}; }

    // The range is tested before the shift, since shifting by a negative count or by 32 and more
    // is undefined. For [0, 5] `bits` is 1 + 32 = 33, and 33 >> 5 & 1 is 1.
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (bits >> layer & 1U) != 0; }

    friend bool operator==(LayerMask, LayerMask) = default;

    uint32_t bits = 0;
};

/// The list of its layers: [0, 5].
template <>
struct Codec<LayerMask> : PlainCodec<LayerMask> {
    static void Read(const ContentValue& value, LayerMask& out) {
        out = {};
        for (const ContentValue& item : value.Items()) {
            const int layer = item.As<int>();
            if (!LayerMask::All().Contains(layer)) item.FailExpecting("a layer from 0 to 31");
            // A layer that is listed twice sets the same bit again and does no harm.
            out.bits |= 1U << layer;
        }
    }
};

}  // namespace Engine
