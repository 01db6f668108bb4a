#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "playtest/Arguments.h"

namespace Playtest {

class Session;

/// One line of a script, ready to be played. It fails by throwing.
using Command = std::function<void(Session&)>;

enum class VerbKind { Action, Expectation, Screenshot };

/// One thing that a script can say. To add one, write its `read` and give it a row in the table in Verbs.cpp.
struct Verb {
    std::string_view name;
    /// Its arguments, as the help shows them.
    std::string_view usage;
    VerbKind kind;
    Command (*read)(Arguments&);
};

/// Takes the verb that a line begins with. Throws `std::invalid_argument` when there is no such verb.
const Verb& TakeVerb(Arguments& line);

/// Every verb with its arguments, one to a line.
std::string VerbUsage();

}  // namespace Playtest
