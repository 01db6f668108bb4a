/*
 * Finds data assets by path, creates them and lists them. A record is either a file of its own or
 * an entry in the list file named after its folder, and `FindRecord` settles which for both `Load`
 * and `TypeAt`. `PathsIn` goes the other way, from a folder to the paths that can be loaded.
 * `Load` only creates the object; its fields and its validation are handed to `Resources` as two
 * later steps.
 */
#include "engine/content/Asset.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDataFolder = "data";
constexpr std::string_view kNameKey = "name";

/// The names of the entries in a file that stands for a folder.
std::vector<std::string> NamesIn(const ContentNode& list) {
    std::vector<std::string> names;
    for (const ContentValue& entry : ContentValue(list).Items()) {
        const ContentValue name = entry.Require(kNameKey);
        // A slash in a name would shift the path's last step, and `FindRecord` would then search
        // the wrong list.
        if (name.Text().empty() || name.Text().find('/') != std::string::npos) name.FailExpecting("a name without /");
        // Of two equal names, only the first could ever be found.
        if (std::ranges::count(names, name.Text()) > 0) name.Fail(fmt::format("'{}' is used twice", name.Text()));
        names.push_back(name.Text());
    }
    return names;
}

// A file of its own wins over an entry. A list at the exact path is a folder and no record, so the
// search moves on to the parent. Only the direct parent counts: "A/B/C" is looked for in the list
// "A/B", not in "A".
const ContentNode* FindRecord(std::string_view path) {
    const ContentNode* own = ContentFolder::Get().FindDocument(kDataFolder, path);
    if (own && own->kind != ContentNode::Kind::List) return own;

    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const ContentNode* list = ContentFolder::Get().FindDocument(kDataFolder, path.substr(0, slash));
    if (!list || list->kind != ContentNode::Kind::List) return nullptr;

    const std::vector<std::string> names = NamesIn(*list);
    const auto name = std::ranges::find(names, path.substr(slash + 1));
    // `NamesIn` adds one name per entry in order or fails, so a name's position is also that of
    // its child.
    return name != names.end() ? &list->children[name - names.begin()] : nullptr;
}

/// The one entry of a record that is not its name: the class with its fields.
const ContentNode& BodyOf(const ContentNode& record) {
    const auto isBody = [](const ContentNode& entry) { return entry.key != kNameKey; };
    // The name may be absent, as in a file with a single record, but there must be exactly one
    // other entry.
    if (record.kind != ContentNode::Kind::Map || std::ranges::count_if(record.children, isBody) != 1) {
        record.Fail("an asset is one class name with its fields under it");
    }
    return *std::ranges::find_if(record.children, isBody);
}

const Type& TypeNamedBy(const ContentValue& body) {
    return TypeRegistry::Get().Require<DataAsset>(body.Key(), body);
}

/// The YAML files that make up a folder, without their extension.
std::set<std::string> FilesOf(std::string_view folder) {
    // A set, so that the order does not depend on the file system and a file found twice counts
    // once.
    std::set<std::string> files;
    // NOLINTNEXTLINE(readability-suspicious-call-argument): a file that stands for a folder bears its name
    if (ContentFolder::Get().Find(kDataFolder, folder, ".yaml")) files.emplace(folder);

    const fs::path root = ContentFolder::Get().Authored() / kDataFolder;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty walk instead of an
    // exception. That is normal for a folder that is only a list file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        if (entry.path().extension() != ".yaml") continue;
        // For the folder "Settings", data/Settings/Audio.yaml becomes "Settings/Audio", with
        // forward slashes on every platform.
        files.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return files;
}

}  // namespace

void Asset::DestroyNow() {
    Resources::Get().Remove(*this);
}

std::unique_ptr<DataAsset> DataAsset::Load(std::string_view path) {
    const ContentNode* record = FindRecord(path);
    if (!record) return nullptr;

    const ContentValue body(BodyOf(*record));
    const Type& type = TypeNamedBy(body);
    std::unique_ptr<DataAsset> asset = type.CreateObject<DataAsset>();
    // Both steps hold a bare pointer to the object, so whoever receives the asset must keep it
    // alive until they have run.
    Resources::Get().FinishLater({
        .readFields = [&type, body, object = asset.get()] { type.Read(body, AddressOf(*object)); },
        .validate = [&type, body, object = asset.get()] { Validate(*object, body.Labelled(type.Name(), {})); },
    });
    return asset;
}

// A record that is malformed fails here too, instead of giving null.
const Type* DataAsset::TypeAt(std::string_view path) {
    const ContentNode* record = FindRecord(path);
    return record ? &TypeNamedBy(ContentValue(BodyOf(*record))) : nullptr;
}

std::vector<std::string> DataAsset::PathsIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : FilesOf(folder)) {
        const ContentNode* document = ContentFolder::Get().FindDocument(kDataFolder, file);
        if (!document) continue;
        if (document->kind == ContentNode::Kind::List) {
            for (size_t index = 0; const std::string& name : NamesIn(*document)) {
                const ContentNode& entry = document->children[index++];
                const std::string& path = paths.emplace_back(fmt::format("{}/{}", file, name));
                // `FindRecord` would prefer that file and hide the entry if it holds a record, so
                // having both is refused.
                if (ContentFolder::Get().Find(kDataFolder, path, ".yaml")) {
                    ContentValue(entry).Require(kNameKey).Fail(fmt::format("'{}' also has a file of its own", name));
                }
            }
        } else if (file != folder) {
            // Left out is a single record in a file named like the folder itself:
            // data/Settings.yaml is then the asset "Settings", which lies beside the folder and
            // not in it.
            paths.push_back(file);
        }
    }
    return paths;
}

}  // namespace Engine
