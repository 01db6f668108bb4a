#include "framework/helpers/TextureUtility.h"

#include "engine/content/Resources.h"

namespace OrrinCommon::TextureUtility {

Texture& Copy(const Texture& source) {
    return Resources::Create<Texture>(source.Pixels().ConvertedTo(Bitmap::Format::Rgba));
}

void ReadRenderTexture(const RenderTexture& target, Texture& texture) {
    texture.SetPixels(0, texture.Height() - target.Height(), target.Pixels().ConvertedTo(texture.Format()));
}

}  // namespace OrrinCommon::TextureUtility
