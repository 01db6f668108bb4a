/*
 * Packs the rasters of an atlas into pages and writes an index that says where each sprite lies.
 * All sprites are read first, since the layout needs every size at once; then the pictures are
 * pasted and the files written. The sprites, sources, sizes and places belong together by index,
 * so their order must stay the same throughout.
 */
#include "assets/atlas/Atlas.h"

#include <vector>

#include <fmt/format.h>

#include "assets/atlas/PageLayout.h"
#include "assets/atlas/Picture.h"
#include "assets/atlas/SvgInsets.h"
#include "assets/common/Tool.h"

namespace AssetBuild {
namespace {

namespace fs = std::filesystem;

/// The largest texture that every phone takes.
constexpr int kMaxPictureSize = 4096;

struct Source {
    Picture picture;
    Insets insets;
};

Source ReadSource(const AtlasFolders& folders, const std::string& sprite) {
    const fs::path svg = folders.art / (sprite + ".svg");
    Source source{Picture::ReadPng(folders.rasters / (sprite + ".png"))};
    const Size size = source.picture.GetSize();
    // Exactly 4096 still passes. The error names the SVG, as the raster is only drawn from it.
    if (size.width > kMaxPictureSize || size.height > kMaxPictureSize) {
        throw SourceError(svg, 1, fmt::format("{}x{} is over {} pixels", size.width, size.height, kMaxPictureSize));
    }
    source.insets = ReadInsets(ReadBytes(svg), size, svg);
    return source;
}

std::string Quoted(std::string_view text) {
    // fmt's debug format adds quotes and escapes, so a name with a colon or a quote in it stays
    // one YAML string.
    return fmt::format("{:?}", text);
}

}  // namespace

void BuildAtlas(const AtlasFolders& folders, const std::string& atlas, std::span<const std::string> sprites) {
    std::vector<Source> sources;
    std::vector<Size> sizes;
    for (const std::string& sprite : sprites) {
        // emplace_back returns the new element, so each size lands at the index of its source.
        sizes.push_back(sources.emplace_back(ReadSource(folders, sprite)).picture.GetSize());
    }

    const auto pageName = [&](size_t page) { return fmt::format("{}-{}", atlas, page); };
    const auto pageFile = [&](size_t page) { return folders.output / "textures" / (pageName(page) + ".png"); };

    const PageLayout layout = PageLayout::Of(sizes);
    std::vector<Picture> pages(layout.pages.begin(), layout.pages.end());
    std::string index;
    for (size_t i = 0; i < sources.size(); ++i) {
        const PageLayout::Place& place = layout.places[i];
        pages[place.page].Paste(sources[i].picture, place);
        // `opaque` is written only when true; a line without it stands for a picture with some
        // transparency.
        index += fmt::format("{}: {{page: {}, at: [{}, {}], size: [{}, {}], insets: [{}]{}}}\n", Quoted(sprites[i]),
                             Quoted(pageName(place.page)), place.x, place.y, sizes[i].width, sizes[i].height,
                             fmt::join(sources[i].insets, ", "), sources[i].picture.IsOpaque() ? ", opaque: true" : "");
    }

    for (size_t page = 0; page < pages.size(); ++page) pages[page].WritePng(pageFile(page));
    // Removes pages left by an earlier, larger build: with 2 pages now and files 0 to 3 on disk, 2
    // and 3 go. It stops at the first number that has no file.
    for (size_t page = pages.size(); fs::exists(pageFile(page)); ++page) fs::remove(pageFile(page));
    // The index comes after the pages, so it is not written if one of them throws.
    WriteBytes(folders.output / "sprites" / (atlas + ".yaml"), index);
}

}  // namespace AssetBuild
