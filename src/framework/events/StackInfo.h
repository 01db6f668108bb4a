#pragma once

#include <string>
#include <vector>

#include "framework/Framework.h"

namespace Engine {
template <class T>
class TypeInfo;
}  // namespace Engine

namespace OrrinCommon::inline GameEvents {

/// What the authoring tools show of one raiser and the listeners that hear it. The running game never reads it.
struct StackInfo {
    static void Describe(TypeInfo<StackInfo>& type);

    bool foldout = false;
    std::string raiserName = "NULL";
    std::vector<std::string> listeners;
};

}  // namespace OrrinCommon::inline GameEvents
