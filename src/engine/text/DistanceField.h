#pragma once

#include "engine/graphics/Bitmap.h"

namespace Engine::DistanceField {

/// The pixels of a shape that go to one texel of its field, each way. It is odd, so that their centres meet.
inline constexpr int kOversampling = 3;
/// How many texels from the outline a field runs out.
inline constexpr int kSpread = 9;
/// A field has this value on the outline, and higher ones inside.
inline constexpr float kOutlineValue = 128;
inline constexpr float kValuePerTexel = kOutlineValue / kSpread;

/// The field of an anti-aliased shape, with a margin of `kSpread` texels all round. Both are `Alpha` bitmaps.
/// Working from pixels makes it blind to contours that overlap, which a font is free to have.
Bitmap FromCoverage(const Bitmap& coverage);

/// Makes the holes in a field's shape that are narrower than twice `kSpread` no deeper than `depth` texels. A shape
/// that is grown further then closes them, where it would have left a speck in the middle.
void LevelSmallHoles(Bitmap& field, float depth);

}  // namespace Engine::DistanceField
