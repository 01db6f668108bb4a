/*
 * Loads the data assets, then the blueprints, then the scenes, and turns each failure into a
 * breach instead of stopping. Data assets are kept with their paths, and the trees of blueprints
 * and scenes go into one common list. RecordOf goes the other way, from a loaded asset through its
 * path to the YAML that it was written in, which lets the rules say where a breach is. The lists
 * are filled only by the constructor; the rules read them afterwards.
 */
#include "check-content/LoadedContent.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/content/Blueprint.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"

namespace ContentCheck {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr std::string_view kYaml = ".yaml";

/// The YAML files below a folder of the content, by their paths from it without the extension, in order.
std::set<std::string> FilesBelow(std::string_view folder) {
    // The set sorts the paths, so the load order does not hang on the order in which the file
    // system lists them. Below "data", the file data/items/box.yaml becomes "items/box".
    std::set<std::string> files;
    const fs::path root = ContentFolder::Get().Authored() / folder;
    std::error_code missing;
    // With the error code, a folder that is not there gives an empty walk and no exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == kYaml) {
            files.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return files;
}

/// Runs one load, and notes its failure as a breach so that the next load can go on.
template <class Work>
void Attempt(Breaches& breaches, Work&& work) {
    // What the work did before it threw stays done, so a step that must not be left half finished
    // has to come last in it.
    try {
        work();
    } catch (const std::exception& error) {
        breaches.AddError(error.what());
    }
}

}  // namespace

LoadedContent::LoadedContent(Breaches& breaches) {
    LoadData(breaches);
    LoadBlueprints(breaches);
    LoadScenes(breaches);
}

std::string LoadedContent::PathOf(const Object& asset) const {
    const auto found = m_Paths.find(&asset);
    return found != m_Paths.end() ? found->second : std::string();
}

const ContentNode* LoadedContent::RecordOf(const Object& asset) const {
    const std::string path = PathOf(asset);
    if (path.empty()) return nullptr;
    // As the loader finds it: a file of its own, or the entry of that name in the file of its folder.
    const ContentNode* record = ContentFolder::Get().FindDocument("data", path);
    // For "items/box" without a file of its own, this looks in the file "items" for the entry
    // named "box". A document that is a list holds several assets and is no record itself. A path
    // without a slash has no such file to turn to, so the result is null.
    if (!record || record->kind == ContentNode::Kind::List) {
        const size_t slash = path.rfind('/');
        const ContentNode* list =
            slash == std::string::npos ? nullptr : ContentFolder::Get().FindDocument("data", path.substr(0, slash));
        if (!list) return nullptr;
        const auto named = std::ranges::find_if(list->children, [&](const ContentNode& entry) {
            const ContentNode* name = entry.Find("name");
            return name && name->text == path.substr(slash + 1);
        });
        if (named == list->children.end()) return nullptr;
        record = &*named;
    }
    // The class with its fields is the one entry that is not the name.
    const auto body =
        std::ranges::find_if(record->children, [](const ContentNode& entry) { return entry.key != "name"; });
    // A record with nothing but its name has no body, and then stands for itself.
    return body != record->children.end() ? &*body : record;
}

void LoadedContent::LoadData(Breaches& breaches) {
    for (const std::string& file : FilesBelow("data")) {
        // Stays empty if the file cannot be read, so its failure is told once and no load is
        // tried.
        std::vector<std::string> paths;
        Attempt(breaches, [&] {
            const ContentNode* document = ContentFolder::Get().FindDocument("data", file);
            if (document && document->kind == ContentNode::Kind::List) {
                paths = DataAsset::PathsIn(file);
            } else {
                paths = {file};
            }
        });
        for (const std::string& path : paths) {
            // One attempt for each asset, so that a bad entry does not take the others of its file
            // with it.
            Attempt(breaches, [&] {
                const Ref<DataAsset> asset = Resources::Load<DataAsset>(path);
                if (!asset) return;
                m_Assets.emplace_back(path, asset);
                m_Paths.emplace(asset.Get(), path);
            });
        }
    }
}

void LoadedContent::LoadBlueprints(Breaches& breaches) {
    for (const std::string& path : FilesBelow("blueprints")) {
        Attempt(breaches, [&] {
            if (const Ref<Blueprint> blueprint = Resources::Load<Blueprint>(path))
                m_Trees.push_back(&blueprint->Root());
        });
    }
}

void LoadedContent::LoadScenes(Breaches& breaches) {
    Attempt(breaches, [&] {
        // A deque does not move its elements when more are appended, so references to the nodes of
        // earlier documents stay good.
        const ContentNode& list = m_Documents.emplace_back(ContentFolder::Get().Parse("scenes.yaml"));
        for (const ContentNode& entry : list.children) {
            if (!ContentFolder::Get().Find("scenes", entry.text, kYaml)) {
                breaches.Add(&entry, fmt::format("there is no scene '{}'", entry.text));
            }
        }
    });
    for (const std::string& name : FilesBelow("scenes")) {
        // Noted before the attempt: a scene that fails to build still exists by name, and is not
        // reported as absent as well.
        m_SceneNames.push_back(name);
        Attempt(breaches, [&] {
            const ContentNode& document =
                m_Documents.emplace_back(ContentFolder::Get().Parse("scenes/" + name + ".yaml"));
            TreeBuilder builder;
            std::unique_ptr<SceneNode> nodes = builder.BuildScene(document);
            builder.ReadFields();
            builder.Validate();
            // The pointer is taken before the move, which would leave `nodes` null; the tree
            // itself stays where it is. A scene that throws above never gets into the list.
            m_Trees.push_back(nodes.get());
            m_Scenes.push_back(std::move(nodes));
        });
    }
}

}  // namespace ContentCheck
