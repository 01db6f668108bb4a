/*
 * Runs a host without a display over a temporary data folder, loads the content in it, passes it
 * through the groups of rules and returns their breaches with two counts.
 */
#include "check-content/CheckContent.h"

#include <optional>

#include "check-content/Rules.h"
#include "engine/core/TemporaryFolder.h"

namespace ContentCheck {

Verdict CheckContent(Engine::HostOptions options) {
    // Declared before the host and so destroyed after it: the folder outlives what runs on it.
    const Engine::TemporaryFolder data;
    options.dataFolder = data.Path();
    options.display = nullptr;
    const Engine::Host host(options);

    Breaches breaches;
    Verdict verdict;
    {
        const LoadedContent content(breaches);
        const ItemFacts items(content);
        CheckItems(content, items, breaches);
        CheckProgress(content, items, breaches);
        CheckRooms(content, breaches);
        CheckShop(content, items, breaches);
        CheckNames(content, breaches);
        verdict.assets = content.AssetCount();
        verdict.trees = content.TreeCount();
    }
    verdict.breaches = breaches.All();
    return verdict;
}

}  // namespace ContentCheck
