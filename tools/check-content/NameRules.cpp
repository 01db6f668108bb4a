/*
 * Checks names that are only text: those that the code looks up, and those that the content writes
 * for scenes and inline sprites. CheckNames first holds the loaded variables against a fixed
 * table. It then parses the YAML of the three content folders afresh and walks the raw nodes, so
 * that a name is also checked in a file whose assets or scene failed to load. The scene and sprite
 * checks share these documents, and each also goes through a list of names that stand in the code.
 */
#include <algorithm>
#include <deque>
#include <functional>

#include <fmt/format.h>

#include "check-content/Rules.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Enum.h"
#include "engine/graphics/Sprite.h"
#include "events/records/SceneEvents.h"
#include "framework/variables/VariableKinds.h"

namespace ContentCheck {
namespace {

using namespace OrrinCommon::Variables;
using Engine::ContentFolder;
using Engine::ContentNode;
using SceneManagement::SceneId;

/// A variable that the code looks up by its name, and the class it must have.
struct NamedVariable {
    std::string_view name;
    // Used for the message alone; the test is `isOfClass`, so the two have to be changed together.
    std::string_view className;
    bool (*isOfClass)(const Variable&);
};

// The cast also accepts a class derived from T. Each instance is a plain function, so the table
// can hold it as a pointer.
template <class T>
bool IsA(const Variable& variable) {
    return dynamic_cast<const T*>(&variable) != nullptr;
}

constexpr NamedVariable kNamedVariables[] = {
    {"Level", "IntVariable", IsA<IntVariable>},
    {"Energy", "IntVariable", IsA<IntVariable>},
    {"Gold", "IntVariable", IsA<IntVariable>},
    {"Max Iteration Count", "IntVariable", IsA<IntVariable>},
    {"TotalUnlockedItemCount", "IntVariable", IsA<IntVariable>},
    {"GameTime", "LongVariable", IsA<LongVariable>},
    {"InfiniteEnergyDeadline", "LongVariable", IsA<LongVariable>},
    {"SandboxModeEnabled", "BoolVariable", IsA<BoolVariable>},
    {"DebugSceneNavButtonVisible", "BoolVariable", IsA<BoolVariable>},
    {"HapticsDisabled", "BoolVariable", IsA<BoolVariable>},
    {"SFXDisabled", "BoolVariable", IsA<BoolVariable>},
    {"BannerEnabled", "BoolVariable", IsA<BoolVariable>},
    {"BannerVisible", "BoolVariable", IsA<BoolVariable>},
};

/// The scenes that start-up loads beside the first; the developers' builds load the debug scene as well.
constexpr SceneId kLoadedScenes[] = {SceneId::Shared, SceneId::Board, SceneId::Inventory, SceneId::Catalogue,
                                     SceneId::Room,   SceneId::Shop,  SceneId::Debug};

/// What a scene loader loads by number when its `buildIndex` is left out.
constexpr int kUnwrittenBuildIndex = 1;

/// The inline sprites of the texts that the code writes.
constexpr std::string_view kCodeSprites[] = {"TIMER", "GOLD", "DIAMOND", "REWARDED", "ENERGY"};

constexpr std::string_view kSpriteTag = "<sprite name=";

/// What a text's `<sprite name=GOLD>` shows: icons/gold.
std::string InlineSpritePath(std::string_view name) {
    std::string path = "icons/";
    // Only A to Z are changed, whatever the locale; digits and signs stay, so GOLD_2 becomes
    // icons/gold_2.
    for (const char c : name) path += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return path;
}

// Visits the node itself before its children, in written order, down to the leaves.
void Walk(const ContentNode& node, const std::function<void(const ContentNode&)>& visit) {
    visit(node);
    for (const ContentNode& child : node.children) Walk(child, visit);
}

void CheckVariables(const LoadedContent& content, Breaches& breaches) {
    std::map<std::string, const Variable*> byName;
    // If two variables share a name, emplace keeps the first one loaded, and only that one has its
    // class checked.
    for (const Ref<Variable>& variable : content.All<Variable>()) byName.emplace(variable->Name(), variable.Get());
    const ContentNode* list = ContentFolder::Get().FindDocument("data", "Variables");
    for (const NamedVariable& named : kNamedVariables) {
        const auto found = byName.find(std::string(named.name));
        if (found == byName.end()) {
            // An absent variable has no record to point at, so the breach goes to the list in
            // which it should be.
            breaches.Add(list, fmt::format("the game looks up the {} '{}', which is not among the variables",
                                           named.className, named.name));
        } else if (!named.isOfClass(*found->second)) {
            breaches.Add(Either(content.RecordOf(*found->second), list),
                         fmt::format("the game looks up '{}' as an {}", named.name, named.className));
        }
    }
}

// The match is exact, case included. A scene in a subfolder is known by its path, such as
// "extra/Board".
bool IsScene(const LoadedContent& content, std::string_view name) {
    return std::ranges::count(content.SceneNames(), name) > 0;
}

/// The scenes that can be loaded by number, the game's first among them.
size_t NumberedScenes() {
    try {
        return ContentFolder::Get().Parse("scenes.yaml").children.size();
    } catch (const std::exception&) {
        // Already a breach of its own.
        return 0;
    }
}

/// The components that name a scene by its text: the field, and what it names when the field is left out.
using SceneNamers = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;

/// Where `node` is a component that names a scene, by its number or by its name, that the scene is there.
void CheckSceneNamedBy(const ContentNode& node, const LoadedContent& content, const SceneNamers& namers,
                       size_t numbered, Breaches& breaches) {
    // A component can be written bare, as a list entry with no key whose text is the class, or as
    // a key with its fields below.
    const std::string& className = node.kind == ContentNode::Kind::Scalar && node.key.empty() ? node.text : node.key;
    const auto namer = namers.find(className);
    // A scalar that has a key is an ordinary field which happens to bear the class name, not a
    // component.
    if (namer == namers.end() || (node.kind == ContentNode::Kind::Scalar && !node.key.empty())) return;
    const ContentNode* useIndex = node.Find("useBuildIndex");
    // With the index in use the name is not looked at, hence the return at the end of this block.
    if (useIndex && useIndex->text == "true") {
        const ContentNode* index = node.Find("buildIndex");
        const int number = index ? std::stoi(index->text) : kUnwrittenBuildIndex;
        // Numbers count from 0. With 4 scenes listed, 0 to 3 pass and 4 is a breach; an index that
        // is left out stands for 1 and so needs at least two scenes.
        if (number >= 0 && static_cast<size_t>(number) < numbered) return;
        breaches.Add(Either(index, &node),
                     fmt::format("there is no scene number {} in scenes.yaml, which has {}", number, numbered));
        return;
    }
    const ContentNode* field = node.Find(namer->second.first);
    // A component that leaves the field out still loads a scene: a bare SceneLoader is checked for
    // "Main".
    const std::string& name = field ? field->text : namer->second.second;
    if (!IsScene(content, name)) breaches.Add(field ? field : &node, fmt::format("there is no scene '{}'", name));
}

void CheckScenes(const LoadedContent& content, const std::deque<ContentNode>& documents, Breaches& breaches) {
    const size_t numbered = NumberedScenes();
    for (const SceneId id : kLoadedScenes) {
        const std::string_view name = Engine::EnumName(id);
        if (!IsScene(content, name)) {
            // No node of the content asks for this scene, so the breach has no place, and the
            // message itself names the folder.
            breaches.Add(nullptr, fmt::format("{}/scenes: the game loads the scene '{}', which is not there",
                                              ContentFolder::Get().Authored().string(), name));
        }
    }
    // Each class with the field that names its scene and the scene it means without that field. A
    // component that is not in this table is not checked.
    const SceneNamers namers = {{"SceneLoader", {"sceneName", "Main"}},
                                {"SplashScreenManager", {"SceneToLoad", "halvorn_scene"}}};
    for (const ContentNode& document : documents) {
        Walk(document, [&](const ContentNode& node) { CheckSceneNamedBy(node, content, namers, numbered, breaches); });
    }
}

void CheckInlineSprites(const std::deque<ContentNode>& documents, Breaches& breaches) {
    for (const ContentNode& document : documents) {
        Walk(document, [&](const ContentNode& node) {
            if (node.kind != ContentNode::Kind::Scalar) return;
            // One text can hold several tags, so the search goes on one character after the start
            // of the last one found.
            for (size_t at = node.text.find(kSpriteTag); at != std::string::npos;
                 at = node.text.find(kSpriteTag, at + 1)) {
                // In "5<sprite name=GOLD>" the tag is found at 1 and is 13 characters long, so the
                // name runs from 14 up to the '>' at 18.
                const size_t start = at + kSpriteTag.size();
                const size_t end = node.text.find('>', start);
                // Without a '>' from here on, no later tag in this text can be closed either.
                if (end == std::string::npos) break;
                const std::string name = node.text.substr(start, end - start);
                if (!Engine::Sprite::Exists(InlineSpritePath(name))) {
                    breaches.Add(&node, fmt::format("the text shows the sprite {}, which does not exist",
                                                    InlineSpritePath(name)));
                }
            }
        });
    }
    // These texts are put together in code, so no document holds them and the walk above cannot
    // find them.
    for (const std::string_view name : kCodeSprites) {
        if (!Engine::Sprite::Exists(InlineSpritePath(name))) {
            breaches.Add(nullptr, fmt::format("the game's texts show the sprite {}, which does not exist",
                                              InlineSpritePath(name)));
        }
    }
}

}  // namespace

void CheckNames(const LoadedContent& content, Breaches& breaches) {
    CheckVariables(content, breaches);

    // A deque, so that the documents already parsed keep their addresses while more are added.
    std::deque<ContentNode> documents;
    for (const std::string_view folder : {"scenes", "blueprints", "data"}) {
        const std::filesystem::path root = ContentFolder::Get().Authored() / folder;
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
            try {
                // Parse is given the path from the root of the content, so the folder stays part
                // of it, as in "scenes/Board.yaml".
                documents.push_back(ContentFolder::Get().Parse(
                    entry.path().lexically_relative(ContentFolder::Get().Authored()).string()));
            } catch (const std::exception& error) {
                // A file that cannot be parsed is noted and left out, and the checks below run on
                // the rest.
                breaches.AddError(error.what());
            }
        }
    }
    CheckScenes(content, documents, breaches);
    CheckInlineSprites(documents, breaches);
}

}  // namespace ContentCheck
