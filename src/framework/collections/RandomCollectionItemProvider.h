#pragma once

#include <any>
#include <vector>

#include "engine/core/Errors.h"
#include "framework/collections/RuntimeCollection.h"

namespace OrrinCommon::inline Collections {

/// Deals the items of a collection like cards: each once, in a random order, and then again after a shuffle.
class RandomCollectionItemProvider final : public DataAsset {
public:
    static void Describe(TypeInfo<RandomCollectionItemProvider>& type);

    /// The next item. Throws `InvalidCastError` unless T is the type of the items, such as `Ref<Sprite>`, and
    /// `std::out_of_range` when there are none. A collection that has shrunk is dealt anew; items that were added to
    /// it wait for that.
    template <class T>
    T Get() {
        const std::any item = Peek();
        const auto* typed = std::any_cast<T>(&item);
        if (!typed) throw InvalidCastError(fmt::format("{} does not deal {}", Name(), FullClassName(typeid(T))));
        MoveOn();
        return *typed;
    }

private:
    void OnLoaded() override;

    void Initialize();
    std::any Peek();
    void MoveOn();

    Ref<RuntimeCollection> m_Collection;
    /// This round's order.
    std::vector<int> m_Indices;
    size_t m_CurrentIndex = 0;
};

}  // namespace OrrinCommon::inline Collections
