#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "events/Namespaces.h"

namespace Utility {

/// One text that keeps its capacity, for labels and keys that are built often and needed briefly.
class StringBuilderPool {
public:
    /// The same text for everybody, emptied. Be done with it before calling anything that may ask for it too.
    static std::string& Get() {
        std::string& text = Runtime::Get<StringBuilderPool>().m_Text;
        text.clear();
        return text;
    }

    /// Starts over, without the memory that the text has grown to.
    static void Initialize() { Get().shrink_to_fit(); }

private:
    std::string m_Text;
};

}  // namespace Utility
