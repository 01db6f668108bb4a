#pragma once

#include <unordered_map>

#include "framework/Framework.h"

namespace OrrinCommon {

/// A map of maps. Indexing it with a key that is absent adds an empty inner map. It is for looking things up: the order
/// of a walk means nothing.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::unordered_map<T1, std::unordered_map<T2, T3>> {
public:
    bool ContainsKey(const T1& outerKey, const T2& innerKey) const {
        const auto inner = this->find(outerKey);
        return inner != this->end() && inner->second.contains(innerKey);
    }
};

}  // namespace OrrinCommon
