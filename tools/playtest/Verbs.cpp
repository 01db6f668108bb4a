/*
 * Turns a line of a script into a command in two phases. TakeVerb finds the row of the table that
 * the line begins with, and that row's reader takes its arguments from the same line, in order.
 * The closure that it returns owns copies of what was read and touches the session only when
 * played, so a malformed number fails before the game is involved, while nodes and saved values
 * are looked up at the moment of play. Commands share nothing but the session, whose notes carry a
 * number from `note` to `expect change`.
 */
#include "playtest/Verbs.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Parse.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Outages.h"
#include "engine/text/Text.h"
#include "framework/variables/VariableKinds.h"
#include "playtest/Gestures.h"
#include "playtest/Session.h"
#include "playtest/Target.h"

namespace Playtest {
namespace {

constexpr double kDefaultPatience = 20;

// Being `[[noreturn]]`, it lets callers use an optional straight after the check that calls it.
// The type thrown matters too: WaitFor retries on `std::runtime_error`.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

Target ReadTarget(Arguments& line) {
    return Target(line.Word("a target"));
}

// For verbs that ask about visibility or text, which a bare point does not have. A `slot:N`
// passes, since it stands for a node.
Target ReadNode(Arguments& line) {
    Target target = ReadTarget(line);
    if (target.IsPoint()) Fail("expected a node, found the point {}", target.Text());
    return target;
}

// The duration is an optional last argument, so the targets must have been taken from the line
// before this is called.
double ReadMoveSeconds(Arguments& line) {
    return line.AtEnd() ? Gestures::kMoveSeconds : line.Seconds();
}

// `what` follows the article "a" in one message and "there is no" in the other, so it must be a
// bare noun such as "key".
template <class Enum>
Enum ReadMember(Arguments& line, std::string_view what) {
    const std::string name = line.Word(fmt::format("a {}", what));
    const std::optional<Enum> member = Engine::ParseEnum<Enum>(name);
    if (!member) Fail("there is no {} '{}'", what, name);
    return *member;
}

// Reads what has been saved, not the live variable that Set changes. A missing value and one that
// does not parse fail with different messages.
double SavedNumber(const Session& session, const std::string& variable) {
    const std::optional<std::string> saved = session.Saved(OrrinCommon::Variable::PrefsKeyFor(variable));
    if (!saved) Fail("the variable {} is not saved", variable);
    const std::optional<double> number = Engine::ParseNumber<double>(*saved);
    if (!number) Fail("{} is saved as '{}', which is no number", variable, *saved);
    return *number;
}

// The subject brings its own verb. With "gold is saved as" and 7, the range 3..5 gives "gold is
// saved as 7, not 3..5", and the range 5..5 gives "gold is saved as 7, not 5".
void ExpectWithin(Range range, double number, const std::string& subject) {
    if (range.Contains(number)) return;
    if (range.low == range.high) Fail("{} {}, not {}", subject, number, range.low);
    Fail("{} {}, not {}..{}", subject, number, range.low, range.high);
}

Command WaitFor(Arguments& line) {
    const Target target = ReadNode(line);
    return [target, seconds = line.AtEnd() ? kDefaultPatience : line.Seconds()](Session& session) {
        // Tries before it steps, so a target that is ready costs no frame. If FramesIn gives 2,
        // there are three tries with two steps between them; if it gives 0, there is a single try.
        for (int framesLeft = Session::FramesIn(seconds);; --framesLeft) {
            try {
                target.TouchPoint();
                return;
            } catch (const std::runtime_error& reason) {
                // Thrown from inside the handler, this leaves the loop instead of being caught by
                // the same `try`. It passes on the reason of the last try only.
                if (framesLeft == 0) Fail("after {} s, {}", seconds, reason.what());
            }
            session.Step();
        }
    };
}

Command Wait(Arguments& line) {
    return [seconds = line.Seconds()](Session& session) { session.Wait(seconds); };
}

Command Restart(Arguments& line) {
    return [seconds = line.AtEnd() ? 0 : line.Number("seconds")](Session& session) { session.Restart(seconds); };
}

Command Remote(Arguments& line) {
    const std::string key = line.Word("a key");
    // The value is taken from the line now, as the closure is built, but the override runs only
    // through Arrange. The cast to a reference throws `std::bad_cast` if the remote config in use
    // is not the local one.
    const auto answer = [key, value = line.Rest("a value")] {
        dynamic_cast<Engine::LocalRemoteConfig&>(Engine::RemoteConfig::Get()).Override(key, value);
    };
    return [answer](Session& session) { session.Arrange(answer); };
}

// The function is a template parameter because `Verb::read` is a plain function pointer and cannot
// carry a captured one. Each instantiation is a reader of its own.
template <void (*Change)(Engine::OutsideService)>
Command Outage(Arguments& line) {
    return [service = ReadMember<Engine::OutsideService>(line, "service")](Session& session) {
        session.Arrange([service] { Change(service); });
    };
}

Command Set(Arguments& line) {
    const std::string name = line.Word("a variable");
    const std::string text = line.Word("a whole number");
    const std::optional<int> value = Engine::ParseNumber<int>(text);
    if (!value) Fail("expected a whole number, found '{}'", text);
    // The number was checked while reading, but whether the variable exists is known only when the
    // command is played.
    return [name, value = *value](Session&) {
        const auto variable = OrrinCommon::Var::Get<OrrinCommon::IntVariable>(name, true);
        if (!variable) Fail("there is no variable {}", name);
        variable->SetValue(value);
    };
}

Command Note(Arguments& line) {
    // A second note of the same variable replaces the first. The right side of the assignment is
    // evaluated first, so a variable that is not saved throws without leaving an empty note.
    return [name = line.Word("a variable")](Session& session) { session.Notes()[name] = SavedNumber(session, name); };
}

Command Screenshot(Arguments& line) {
    return [file = line.Rest("a file")](Session& session) { session.SaveScreenshot(file); };
}

Command Tap(Arguments& line) {
    return
        [at = ReadTarget(line)](Session& session) { Gestures(session).Hold(at.TouchPoint(), Gestures::kTapSeconds); };
}

Command Hold(Arguments& line) {
    const Target at = ReadTarget(line);
    return [at, seconds = line.Seconds()](Session& session) { Gestures(session).Hold(at.TouchPoint(), seconds); };
}

Command Drag(Arguments& line) {
    // Each target is read in its own statement because reading uses up the line, and the order in
    // which a lambda's captures are initialised is unspecified.
    const Target from = ReadTarget(line);
    const Target to = ReadTarget(line);
    return [from, to, seconds = ReadMoveSeconds(line)](Session& session) {
        // Both ends are found before the gesture begins, so the destination must be touchable
        // already at the start and is not looked up again on the way. A start that fails is
        // reported before a destination that fails.
        const Engine::Vec2 start = from.TouchPoint();
        Gestures(session).Drag(start, to.TouchPoint(), seconds);
    };
}

// Press, Move and Release come from separate lines, each with a temporary Gestures, so nothing
// stored in that object can carry the held finger from one to the next.
Command Press(Arguments& line) {
    return [at = ReadTarget(line)](Session& session) { Gestures(session).Press(at.TouchPoint()); };
}

Command Move(Arguments& line) {
    const Target to = ReadTarget(line);
    return
        [to, seconds = ReadMoveSeconds(line)](Session& session) { Gestures(session).Move(to.TouchPoint(), seconds); };
}

Command Release(Arguments& /*line*/) {
    return [](Session& session) { Gestures(session).Release(); };
}

Command Wheel(Arguments& line) {
    const Target at = ReadTarget(line);
    return [at, notches = static_cast<float>(line.Number("notches"))](Session& session) {
        Gestures(session).Wheel(at.TouchPoint(), notches);
    };
}

Command Type(Arguments& line) {
    return [text = line.Rest("a text")](Session& session) { Gestures(session).Type(text); };
}

Command Key(Arguments& line) {
    return [key = ReadMember<Engine::Key>(line, "key")](Session& session) { Gestures(session).Strike(key); };
}

Command ExpectSaved(Arguments& line) {
    const std::string key = line.Word("a key");
    // Without a value only the presence of the key is checked. With one, the texts must be equal,
    // so a saved "1.0" does not match "1".
    const std::optional<std::string> value = line.AtEnd() ? std::nullopt : std::optional(line.Rest("a value"));
    return [key, value](Session& session) {
        const std::optional<std::string> saved = session.Saved(key);
        if (!saved) Fail("nothing is saved under {}", key);
        if (value && saved != value) Fail("{} is saved as '{}', not '{}'", key, *saved, *value);
    };
}

Command ExpectUnsaved(Arguments& line) {
    return [key = line.Word("a key")](Session& session) {
        if (const auto saved = session.Saved(key)) Fail("{} is saved, as '{}'", key, *saved);
    };
}

Command ExpectVariable(Arguments& line) {
    const std::string name = line.Word("a variable");
    return [name, range = line.NumberRange()](Session& session) {
        ExpectWithin(range, SavedNumber(session, name), name + " is saved as");
    };
}

Command ExpectChange(Arguments& line) {
    const std::string name = line.Word("a variable");
    return [name, range = line.NumberRange()](Session& session) {
        const auto note = session.Notes().find(name);
        if (note == session.Notes().end()) Fail("{} has not been noted", name);
        // The change is the saved number now less the noted one: 120 noted and 95 saved make -25,
        // so a loss needs a negative range. The note stays, and later expectations measure from it
        // as well.
        ExpectWithin(range, SavedNumber(session, name) - note->second, name + " has changed by");
    };
}

Command ExpectVisible(Arguments& line) {
    return [target = ReadNode(line)](Session&) {
        if (const auto reason = WhyHidden(target.Node())) Fail("{} is hidden: {}", target.Text(), *reason);
    };
}

Command ExpectHidden(Arguments& line) {
    // A node that cannot be found makes `Node()` throw, so this fails for a mistyped path instead
    // of taking it for hidden.
    return [target = ReadNode(line)](Session&) {
        if (!WhyHidden(target.Node())) Fail("{} is visible", target.Text());
    };
}

Command ExpectText(Arguments& line) {
    const Target target = ReadNode(line);
    return [target, text = line.Rest("a text")](Session&) {
        const auto label = target.Node().GetComponentInChildren<Engine::Text>();
        if (!label) Fail("{} has no label", target.Text());
        // The label may sit on a descendant, which can be hidden while the target itself is seen,
        // so it is the label's own node that is checked.
        if (const auto reason = WhyHidden(label->Node())) Fail("{} is hidden: {}", target.Text(), *reason);
        if (label->GetText() != text) Fail("{} reads '{}', not '{}'", target.Text(), label->GetText(), text);
    };
}

// Like the other expectations, it looks once and does not step the session. A script must wait
// beforehand for whatever takes time to appear.
Command ExpectError(Arguments& line) {
    return [text = line.Rest("a text")](Session& session) {
        if (!session.Log().TakeErrors(text)) Fail("no error in the log contains '{}'", text);
    };
}

Command ExpectLogged(Arguments& line) {
    return [text = line.Rest("a text")](Session& session) {
        if (!session.Log().TakeMessage(text)) Fail("no line in the log contains '{}'", text);
    };
}

Command ExpectUnlogged(Arguments& line) {
    return [text = line.Rest("a text")](Session& session) {
        if (session.Log().TakeMessage(text)) Fail("a line in the log contains '{}'", text);
    };
}

// The order of rows counts, since the first match wins: "wait for" must stand before "wait", which
// would otherwise claim its lines and read "for" as the seconds. The usage text feeds only the
// help, so it must be kept in step with the reader by hand.
constexpr auto kVerbs = std::to_array<Verb>({
    {"wait for", "NODE [SECONDS]", VerbKind::Action, WaitFor},
    {"wait", "SECONDS", VerbKind::Action, Wait},
    {"tap", "TARGET", VerbKind::Action, Tap},
    {"hold", "TARGET SECONDS", VerbKind::Action, Hold},
    {"drag", "TARGET TARGET [SECONDS]", VerbKind::Action, Drag},
    {"press", "TARGET", VerbKind::Action, Press},
    {"move", "TARGET [SECONDS]", VerbKind::Action, Move},
    {"release", "", VerbKind::Action, Release},
    {"wheel", "TARGET NOTCHES", VerbKind::Action, Wheel},
    {"type", "TEXT", VerbKind::Action, Type},
    {"key", "NAME", VerbKind::Action, Key},
    {"restart", "[SECONDS]", VerbKind::Action, Restart},
    {"remote", "KEY VALUE", VerbKind::Action, Remote},
    {"outage", "SERVICE", VerbKind::Action, Outage<Engine::Outages::Begin>},
    {"end outage", "SERVICE", VerbKind::Action, Outage<Engine::Outages::End>},
    {"set", "VARIABLE NUMBER", VerbKind::Action, Set},
    {"note", "VARIABLE", VerbKind::Action, Note},
    {"screenshot", "FILE", VerbKind::Screenshot, Screenshot},
    {"expect saved", "KEY [VALUE]", VerbKind::Expectation, ExpectSaved},
    {"expect not saved", "KEY", VerbKind::Expectation, ExpectUnsaved},
    {"expect variable", "VARIABLE RANGE", VerbKind::Expectation, ExpectVariable},
    {"expect change", "VARIABLE RANGE", VerbKind::Expectation, ExpectChange},
    {"expect visible", "NODE", VerbKind::Expectation, ExpectVisible},
    {"expect hidden", "NODE", VerbKind::Expectation, ExpectHidden},
    {"expect text", "NODE TEXT", VerbKind::Expectation, ExpectText},
    {"expect error", "TEXT", VerbKind::Expectation, ExpectError},
    {"expect logged", "TEXT", VerbKind::Expectation, ExpectLogged},
    {"expect not logged", "TEXT", VerbKind::Expectation, ExpectUnlogged},
});

}  // namespace

// The reference points into the static table and stays valid. On return the line stands at the
// arguments, ready for the verb's `read`.
const Verb& TakeVerb(Arguments& line) {
    for (const Verb& verb : kVerbs) {
        if (line.Take(verb.name)) return verb;
    }
    throw std::invalid_argument(fmt::format("unknown verb in '{}' (--help lists the verbs)", line.Rest("a verb")));
}

std::string VerbUsage() {
    std::string usage;
    for (const Verb& verb : kVerbs) usage += fmt::format("  {} {}\n", verb.name, verb.usage);
    return usage;
}

}  // namespace Playtest
