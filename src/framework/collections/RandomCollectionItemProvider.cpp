/*
 * Deals a collection's items in random order, each index once per round, by walking a shuffled
 * list of indices. `Peek` reads the current item without using it up, and `MoveOn` goes to the
 * next; it needs a list that is not empty, which a successful `Peek` ensures.
 */
#include "framework/collections/RandomCollectionItemProvider.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace OrrinCommon::inline Collections {
namespace {

/// The generator that all providers share.
struct DealerRandom : ClockRandom {};

}  // namespace

void RandomCollectionItemProvider::Describe(TypeInfo<RandomCollectionItemProvider>& type) {
    type.Field("collection", &RandomCollectionItemProvider::m_Collection);
}

void RandomCollectionItemProvider::OnLoaded() {
    if (m_Collection) Initialize();
}

void RandomCollectionItemProvider::Initialize() {
    m_CurrentIndex = 0;
    m_Indices.resize(m_Collection->Count());
    std::iota(m_Indices.begin(), m_Indices.end(), 0);
    Runtime::Get<DealerRandom>().Shuffle(m_Indices);
}

std::any RandomCollectionItemProvider::Peek() {
    // Builds the list on first use, and again if the collection has shrunk: with 5 indices and 3
    // items left, index 4 would lie past the end.
    if (m_Indices.empty() || std::ssize(m_Indices) > m_Collection->Count()) Initialize();
    if (m_Indices.empty()) throw std::out_of_range(Name() + " has nothing to deal");
    return m_Collection->GetAsObject(m_Indices[m_CurrentIndex]);
}

void RandomCollectionItemProvider::MoveOn() {
    m_CurrentIndex = (m_CurrentIndex + 1) % m_Indices.size();
    // A new round may begin with the item that ended the last.
    if (m_CurrentIndex == 0) Runtime::Get<DealerRandom>().Shuffle(m_Indices);
}

}  // namespace OrrinCommon::inline Collections
