/*
 * Finds sprites in the indexes of their atlases and builds them from what is written there.
 * `SpriteIndex` is shared through `Runtime`, parses a folder's index when it is first asked for
 * and keeps it. `Exists` stops at the index entry, while `Load` goes on to load the atlas page and
 * turns the entry's pixels into texture coordinates.
 */
#include "engine/graphics/Sprite.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/content/Codec.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

/// The indexes that the asset build writes, one for each folder of art that is an atlas, each read once.
class SpriteIndex {
public:
    const ContentNode* Find(std::string_view sprite) {
        // Each leading folder is tried, the shortest first: "ui/icons/star" is looked up in the
        // index of "ui", then in that of "ui/icons". A name without a slash is never found.
        for (size_t slash = sprite.find('/'); slash != std::string_view::npos; slash = sprite.find('/', slash + 1)) {
            if (const ContentNode* entry = IndexOf(sprite.substr(0, slash)).Find(sprite)) return entry;
        }
        return nullptr;
    }

private:
    /// Empty for a folder that is no atlas.
    const ContentNode& IndexOf(std::string_view folder) {
        if (const auto known = m_Indexes.find(folder); known != m_Indexes.end()) return known->second;
        const auto file = ContentFolder::Get().FindBuilt("sprites", folder, ".yaml");
        ContentNode index = file ? ContentNode::Parse(ReadFile(*file).value_or(""), file->string()) : ContentNode();
        // Empty indexes are kept too, so a folder that is no atlas is searched for once. Entries
        // of a map stay where they are when others are added, so the nodes handed out remain
        // valid.
        return m_Indexes.emplace(folder, std::move(index)).first->second;
    }

    std::map<std::string, ContentNode, std::less<>> m_Indexes;
};

}  // namespace

bool Sprite::Exists(std::string_view path) {
    return Runtime::Get<SpriteIndex>().Find(path) != nullptr;
}

std::unique_ptr<Sprite> Sprite::Load(std::string_view path) {
    const ContentNode* node = Runtime::Get<SpriteIndex>().Find(path);
    if (!node) return nullptr;

    const ContentValue entry(*node);
    const Ref<Texture> page = Resources::Load<Texture>(entry.Require("page").Text());
    if (!page) entry.Fail("the atlas page is missing: build the assets again");

    const auto topLeft = entry.Require("at").As<Vec2>();
    const auto size = entry.Require("size").As<Vec2>();
    // The index counts from the top of the page, texture coordinates from the bottom. On a page
    // 100 high, a sprite 20 high at y 10 has its bottom at 100 - 10 - 20 = 70, and so runs from
    // 0.7 to 0.9.
    const Vec2 bottomLeft(topLeft.x, page->Size().y - topLeft.y - size.y);
    const std::optional<ContentValue> opaque = entry.Find("opaque");
    const bool isOpaque = opaque && opaque->As<bool>();
    return std::make_unique<Sprite>(page, Rect::Between(bottomLeft / page->Size(), (bottomLeft + size) / page->Size()),
                                    size, entry.Require("insets").As<Insets>(), isOpaque);
}

}  // namespace Engine
