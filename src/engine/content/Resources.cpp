/*
 * Loads assets by kind and path, shares each loaded one and decides which may go. `Fetch` returns
 * a known entry or opens a new one, and the outermost load then finishes everything opened on its
 * way: all fields are read, then validated, then announced. `m_Loading` names the asset being
 * worked on, so fetches made meanwhile are recorded as its dependencies. `UnloadUnused` follows
 * those records from the kept and leased entries and destroys what it does not reach.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Errors.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScopeExit.h"

namespace Engine {

Resources& Resources::Get() {
    return Runtime::Get<Resources>();
}

void Resources::Release(Ref<Asset> asset) {
    Entry* entry = Get().EntryOf(asset);
    // An unknown asset is ignored, and the count stops at zero, so a surplus release cannot wrap
    // it around.
    if (entry && entry->leases > 0) --entry->leases;
}

void Resources::UnloadUnused() {
    Resources& self = Get();
    std::unordered_set<const Entry*> needed;
    // The lambda receives itself as an argument in order to recurse. A failed `insert` means the
    // entry was visited before, which also ends the walk when assets depend on each other in a
    // circle.
    const auto mark = [&](const auto& markRecursively, const Entry* entry) -> void {
        if (!entry || !needed.insert(entry).second) return;
        for (const Ref<Asset> dependency : entry->dependencies) {
            markRecursively(markRecursively, self.EntryOf(dependency));
        }
    };
    for (const auto& entry : self.m_Entries) {
        if (entry->isKept || entry->leases > 0) mark(mark, entry.get());
    }

    // Their paths are forgotten at once, so that a load later in this frame is not handed a doomed asset.
    std::erase_if(self.m_ByPath, [&](const auto& known) { return !needed.contains(known.second); });
    for (const auto& entry : self.m_Entries) {
        if (!needed.contains(entry.get())) Destroy(entry->asset.get());
    }
}

void Resources::FinishLater(Finish finish) {
    // Valid only while an asset is loading, since the steps are stored on its entry. A second call
    // for the same asset replaces the first.
    m_Loading->finish = std::move(finish);
}

Asset* Resources::Fetch(const Kind& kind, std::string_view path, Claim claim) {
    const auto known = m_ByPath.find({kind.id, std::string(path)});
    // During another load a new asset is only opened here. The outermost `OpenAndFinish` picks it
    // up from the end of `m_Entries`, so it may be returned before its fields are read.
    Entry* entry = known != m_ByPath.end() ? known->second : m_Loading ? Open(kind, path) : OpenAndFinish(kind, path);
    if (!entry) return nullptr;

    if (claim == Claim::Lease) {
        ++entry->leases;
    } else if (m_Loading) {
        // The asset now lives as long as the one that asked for it. A lease taken during a load is
        // counted as a lease instead, and adds no dependency.
        m_Loading->dependencies.emplace_back(entry->asset.get());
    } else {
        entry->isKept = true;
    }
    return entry->asset.get();
}

Resources::Entry* Resources::Open(const Kind& kind, std::string_view path) {
    auto entry = std::make_unique<Entry>();
    // Restores the outer asset on every way out, including an exception, so later fetches are
    // charged to the right one.
    const ScopeExit restore([this, outer = m_Loading] { m_Loading = outer; });
    m_Loading = entry.get();

    entry->asset = kind.load(path);
    if (!entry->asset) return nullptr;
    // "ui/icons/Gold" is named "Gold". Without a slash `rfind` gives `npos`, and adding 1 wraps to
    // 0, which keeps the whole path.
    entry->asset->SetName(std::string(path.substr(path.rfind('/') + 1)));
    // Registered before the fields are read. When A refers to B in that step and B refers back to
    // A, the second request finds A here instead of opening it again.
    m_ByPath[{kind.id, std::string(path)}] = entry.get();
    // The vector holds owning pointers, so the address of an `Entry` stays the same when the
    // vector grows.
    return m_Entries.emplace_back(std::move(entry)).get();
}

Resources::Entry* Resources::OpenAndFinish(const Kind& kind, std::string_view path) {
    // Entries from this index on belong to this load, which is what the finishing, the cleanup and
    // the announcements go by.
    const size_t first = m_Entries.size();
    Entry* opened = nullptr;
    try {
        const ScopeExit done([this] { m_Loading = nullptr; });
        opened = Open(kind, path);
        // Either step may open more assets, and no asset is validated while another still lacks its fields.
        for (size_t read = first, validated = first; validated < m_Entries.size();) {
            const bool isReading = read < m_Entries.size();
            m_Loading = m_Entries[isReading ? read++ : validated++].get();
            Finish& finish = m_Loading->finish;
            // The step is moved out before it runs, so it runs once and what it captured is
            // released afterwards.
            if (const auto step = std::exchange(isReading ? finish.readFields : finish.validate, {})) step();
        }
    } catch (...) {
        // A half-read asset must not be found by the next load.
        while (m_Entries.size() > first) Remove(*m_Entries.back()->asset);
        throw;
    }

    // `OnLoaded` may load further assets, which announce themselves in their own call. The end is
    // therefore fixed beforehand, and an index is used because the vector may grow.
    for (size_t i = first, last = m_Entries.size(); i < last; ++i) Announce(*m_Entries[i]);
    return opened;
}

Asset& Resources::Take(std::unique_ptr<Asset> asset) {
    Entry& entry = *m_Entries.emplace_back(std::make_unique<Entry>());
    entry.asset = std::move(asset);
    // Such an asset has no path to be loaded from again, so it is kept from unloading.
    entry.isKept = true;
    Announce(entry);
    return *entry.asset;
}

void Resources::Announce(Entry& entry) {
    if (!std::exchange(entry.isAnnounced, true)) Guarded([&entry] { entry.asset->OnLoaded(); });
}

Resources::Entry* Resources::EntryOf(Ref<Asset> asset) const {
    const auto entry = std::ranges::find(m_Entries, asset.Get(), [](const auto& each) { return each->asset.get(); });
    return entry != m_Entries.end() ? entry->get() : nullptr;
}

void Resources::Remove(const Asset& asset) {
    const auto entry = std::ranges::find(m_Entries, &asset, [](const auto& each) { return each->asset.get(); });
    // The asset must have an entry, as the search result is used directly. Ownership moves to a
    // local, so the asset is destroyed only after both the list and the paths have forgotten it.
    const std::unique_ptr<Entry> removed = std::move(*entry);
    m_Entries.erase(entry);
    std::erase_if(m_ByPath, [&](const auto& known) { return known.second == removed.get(); });
}

}  // namespace Engine
