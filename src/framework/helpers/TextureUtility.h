#pragma once

#include "engine/graphics/RenderTexture.h"
#include "framework/Framework.h"

namespace OrrinCommon::TextureUtility {

/// A new texture with the same picture in four channels. It lasts until it is destroyed.
Texture& Copy(const Texture& source);

/// Writes the target's pixels into the bottom-left corner of `texture`, which keeps its size and its format. Throws
/// `std::out_of_range` when they do not fit.
void ReadRenderTexture(const RenderTexture& target, Texture& texture);

}  // namespace OrrinCommon::TextureUtility
