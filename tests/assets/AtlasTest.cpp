/*
 * Checks the way of a picture from its source files to a loaded sprite. The first tests call the
 * page layout and the inset reader directly. Those on `AtlasTest` write small pictures into a
 * folder of their own, build atlases from them and load the sprites through the engine, comparing
 * pixels, borders and the life of the pages.
 */
#include <random>

#include "assets/atlas/Atlas.h"
#include "assets/atlas/PageLayout.h"
#include "assets/atlas/Picture.h"
#include "assets/atlas/SvgInsets.h"
#include "assets/common/Tool.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Sprite.h"
#include "support/EngineTest.h"

namespace AssetBuild {
namespace {

using Engine::Resources;
using Engine::Sprite;
using Engine::Texture;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(PageLayout, KeepsPaddedPicturesApartOnTrimmedPages) {
    // Without a seed of its own the generator starts from a fixed default, so every run packs the
    // same 300 sizes, from 1 to 400 pixels a side.
    std::minstd_rand random;
    std::vector<Size> sizes(300);
    for (Size& size : sizes) size = {1 + static_cast<int>(random() % 400), 1 + static_cast<int>(random() % 400)};
    const PageLayout layout = PageLayout::Of(sizes);
    // The picture with its padding on all four sides, which is the room that it must have to
    // itself.
    const auto cellOf = [&](size_t i) {
        const Engine::Vec2 corner(layout.places[i].x, layout.places[i].y);
        const Engine::Vec2 padding(kPadding);
        return Engine::Rect::Between(corner - padding,
                                     corner + Engine::Vec2(sizes[i].width, sizes[i].height) + padding);
    };

    std::vector<Engine::Vec2> extents(layout.pages.size());
    float area = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const size_t page = layout.places[i].page;
        // A cell that stuck out of the page would be cut by the intersection and no longer equal
        // itself.
        EXPECT_EQ(cellOf(i).Intersection({0, 0, kPageSize, kPageSize}), cellOf(i));
        for (size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(layout.places[j].page != page || cellOf(i).Intersection(cellOf(j)).IsEmpty()) << i << " " << j;
        }
        extents.at(page) = glm::max(extents.at(page), cellOf(i).Max());
        area += cellOf(i).width * cellOf(i).height;
    }
    for (size_t page = 0; page < extents.size(); ++page) {
        // A page must end exactly where its outermost cells do.
        EXPECT_THAT(layout.pages[page], FieldsAre(extents[page].x, extents[page].y));
    }
    // Allows for some waste: cells that would fill 9.2 pages may take 10, but not 11.
    EXPECT_LT(layout.pages.size(), area / (kPageSize * kPageSize) + 1.5) << "pages are left half empty";
}

TEST(PageLayout, GivesWhatCannotShareAPageItsOwn) {
    // The widest picture that still fits between two paddings. One pixel more, and it gets a page
    // of its own.
    constexpr int kWidest = kPageSize - 2 * kPadding;
    const std::vector<Size> sizes{{10, 10}, {1080, 2400}, {kWidest, 20}, {kWidest + 1, 30}};
    const PageLayout layout = PageLayout::Of(sizes);
    // Pictures on their own pages come first and have no padding. The other two share the last
    // page one above the other, as the wide one fills the whole width: 10 + 20 and four paddings
    // of 8 make 62.
    EXPECT_THAT(layout.pages, ElementsAre(FieldsAre(1080, 2400), FieldsAre(kWidest + 1, 30), FieldsAre(kPageSize, 62)));
    EXPECT_THAT(layout.places[1], FieldsAre(0, 0, 0, 0));
}

TEST(SvgInsets, AreReadFromTheRootElementOnly) {
    // In turn: one number stands for all sides; a quoted > does not end the tag, and spaces may
    // surround the equals sign; a commented-out element is skipped; neither an attribute's value
    // nor a child element counts, which leaves the insets at zero.
    const std::pair<std::string_view, Insets> cases[] = {
        {R"(<svg data-insets="12"/>)", {12, 12, 12, 12}},
        {"<svg id='a>b'\n data-insets = '1 2.5 3 0'>", {1, 2.5, 3, 0}},
        {R"(<?xml version="1.0"?><!-- <svg data-insets="9"> --><svg data-insets="4">)", {4, 4, 4, 4}},
        {R"(<svg id="data-insets" x="3"><g data-insets="5"/></svg>)", {}},
    };
    for (const auto& [svg, insets] : cases) EXPECT_EQ(ReadInsets(svg, {100, 50}, "a.svg"), insets) << svg;
}

TEST(SvgInsets, AreRefusedWithTheirLine) {
    // The last two values are proper numbers but use up the 100x50 picture: 25 from above and
    // below takes all 50 of its height, and 60 and 40 take all 100 of its width. The attribute
    // stands on the second line, which the message must name.
    for (const std::string value : {"", "1 2", "12px", "-1", "nan", "25", "60 0 40 0"}) {
        const auto read = [&] { ReadInsets("<svg\n data-insets='" + value + "'>", {100, 50}, "a.svg"); };
        EXPECT_THAT(read, ThrowsMessage<SourceError>(StartsWith("a.svg:2: data-insets"))) << value;
    }
}

/// Packs pictures of its own and has the engine load them.
class AtlasTest : public Testing::EngineTest {
protected:
    AtlasTest() {
        // Must be set before the relaunch, so that the engine starts with this test's folder.
        m_Options.builtFolder = m_Folders.output;
        Relaunch();
    }

    /// Every pixel is different, and opaque.
    Picture AddArt(const std::string& sprite, Size size, const std::string& svg = "<svg/>") {
        Picture picture(size);
        for (int y = 0; y < size.height; ++y) {
            // The count runs on from picture to picture, so a pixel also tells which picture it
            // came from. The top byte is the alpha, and stays at 0xFF for far more pixels than the
            // tests draw.
            for (int x = 0; x < size.width; ++x) picture.At(x, y) = ++m_LastPixel;
        }
        picture.WritePng(m_Folders.rasters / (sprite + ".png"));
        WriteBytes(m_Folders.art / (sprite + ".svg"), svg);
        return picture;
    }

    void Build(const std::string& atlas, const std::vector<std::string>& sprites) {
        BuildAtlas(m_Folders, atlas, sprites);
    }

    AtlasFolders m_Folders{m_Folder.Path() / "art", m_Folder.Path() / "rasters", m_Folder.Path() / "built"};
    uint32_t m_LastPixel = 0xFF000000;
};

TEST_F(AtlasTest, ASpriteShowsItsOwnPixelsAndItsEdgesReachIntoThePadding) {
    AddArt("ui/tall", {5, 40});
    const Picture art = AddArt("ui/parts/small", {7, 9}, "<svg data-insets='1 2 3 4'/>");
    Build("ui", {"ui/parts/small", "ui/tall"});

    const auto sprite = Resources::Load<Sprite>("ui/parts/small");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Engine::Vec2(7, 9));
    EXPECT_EQ(sprite->Border(), (Engine::Insets{.left = 1, .top = 2, .right = 3, .bottom = 4}));
    EXPECT_EQ(sprite->GetTexture(), Resources::Load<Sprite>("ui/tall")->GetTexture());

    const Picture page = Picture::ReadPng(m_Folders.output / "textures/ui-0.png");
    // Takes the page's pixel for a place on the sprite, counted from its top left; places outside
    // the sprite fall into the padding. The half aims at the pixel's middle, and y is turned over
    // twice because texture coordinates grow upwards while the picture's rows run down.
    const auto shownAt = [&](float x, float yFromTop) {
        const Engine::Vec2 uv = sprite->Uv().PointAt({(x + 0.5F) / 7, 1 - (yFromTop + 0.5F) / 9});
        const Engine::Vec2 texel = Engine::Vec2(uv.x, 1 - uv.y) * sprite->GetTexture()->Size();
        return page.At(Engine::ToInt(texel.x), Engine::ToInt(texel.y));
    };
    EXPECT_EQ(shownAt(2, 3), art.At(2, 3));
    // The outermost padding pixels must repeat the nearest pixel of the art: the corner here, then
    // the right edge at x = 6 and the bottom edge at y = 8.
    EXPECT_EQ(shownAt(-kPadding, -kPadding), art.At(0, 0));
    EXPECT_EQ(shownAt(6 + kPadding, 4), art.At(6, 4));
    EXPECT_EQ(shownAt(5, 8 + kPadding), art.At(5, 8));

    // A sprite answers to its full name only: "ui/small" leaves out the folder "parts", and the
    // last name tries to reach a sprite by a path.
    for (const auto* missing : {"", "ui", "ui/small", "icons/small", "../sprites/ui/tall"}) {
        EXPECT_FALSE(Resources::Load<Sprite>(missing)) << missing;
    }
}

TEST_F(AtlasTest, ASpriteIsOpaqueOnlyWhenAllOfItsPixelsAre) {
    AddArt("ui/solid", {6, 4});
    Picture art = AddArt("ui/pane", {6, 4});
    // Lowers the alpha of a single pixel from 255 to 254, the least that can make a picture no
    // longer opaque.
    art.At(5, 3) &= 0xFEFFFFFF;
    art.WritePng(m_Folders.rasters / "ui/pane.png");
    Build("ui", {"ui/solid", "ui/pane"});
    EXPECT_TRUE(Resources::Load<Sprite>("ui/solid")->IsOpaque());
    EXPECT_FALSE(Resources::Load<Sprite>("ui/pane")->IsOpaque());
}

TEST_F(AtlasTest, AReleasedRoomFreesItsPagesAndNoOthers) {
    for (const std::string room : {"rooms/bar", "rooms/nook"}) {
        AddArt(room + "/wall", {4, 4});
        Build(room, {room + "/wall"});
    }
    const auto bar = Resources::Lease<Sprite>("rooms/bar/wall");
    const Engine::Ref<Texture> barPage = bar->GetTexture();
    // This lease is never released, so the page of the nook has to outlast the unloading.
    const Engine::Ref<Texture> nookPage = Resources::Lease<Sprite>("rooms/nook/wall")->GetTexture();

    Resources::Release(bar);
    Resources::UnloadUnused();
    Step();
    EXPECT_FALSE(barPage);
    EXPECT_TRUE(nookPage);
}

TEST_F(AtlasTest, PagesThatAreNoLongerNeededGo) {
    // As wide as a whole page, it leaves no room for padding and so takes a page of its own. That
    // gives the first build a second page, which the next build must delete.
    AddArt("ui/wide", {kPageSize, 2});
    AddArt("ui/dot", {1, 1});
    Build("ui", {"ui/dot", "ui/wide"});
    ASSERT_TRUE(exists(m_Folders.output / "textures/ui-1.png"));
    Build("ui", {"ui/dot"});
    EXPECT_FALSE(exists(m_Folders.output / "textures/ui-1.png"));
}

TEST_F(AtlasTest, APictureThatNoPhoneTakesIsRefused) {
    AddArt("ui/huge", {4097, 1});
    // The size is that of the raster, but the message has to point to the SVG, the source that can
    // be edited.
    EXPECT_THAT([&] { Build("ui", {"ui/huge"}); },
                ThrowsMessage<SourceError>(testing::HasSubstr("huge.svg:1: 4097x1")));
}

}  // namespace
}  // namespace AssetBuild
