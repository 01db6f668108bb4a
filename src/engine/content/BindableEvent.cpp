/*
 * Reads the calls that content has wired to an event, copies them for clones and runs them.
 * `ReadCall` settles the target, the operation's form and any constant while reading, so mistakes
 * in the wiring surface there and `Invoke` has nothing left to look up. Operations are called
 * through untyped pointers, which makes the choice of form decisive: it guarantees that the
 * pointer passed later refers to the type the form expects.
 */
#include "engine/content/BindableEvent.h"

#include "engine/content/References.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace {

using Forms = std::vector<const Operation*>;

/// How deep an event may be raised from within its own calls before that is taken for a loop.
constexpr int kDeepestNesting = 64;

bool NeedsConversionToFloat(const Operation& form, const std::type_info& carried) {
    return carried == typeid(int) && form.parameter && form.parameter->id == typeid(float);
}

/// The form that takes the event's value as it is, else as a float, else the one that takes nothing.
const Operation& ChooseForEvent(const Forms& forms, const std::type_info& carried, const ContentValue& call) {
    // Separate passes make the best match win regardless of the order of declaration. For an event
    // with an int and the forms float and none, the second pass picks the float, and 5 arrives as
    // 5.0.
    for (const Operation* form : forms) {
        if (form->parameter && form->parameter->id == carried) return *form;
    }
    for (const Operation* form : forms) {
        if (NeedsConversionToFloat(*form, carried)) return *form;
    }
    for (const Operation* form : forms) {
        if (!form->parameter) return *form;
    }
    call.Fail(fmt::format("{} needs a value that this event does not carry: give one under 'with'", call.Text()));
}

/// The first form that can read `with`, and what it read.
std::pair<const Operation*, std::shared_ptr<void>> ChooseForConstant(Forms forms, const ContentValue& with) {
    // Done first, so that `forms.back()` is truly the last form to be tried.
    std::erase_if(forms, [](const Operation* form) { return !form->parameter; });
    for (const Operation* form : forms) {
        // Each attempt gets a fresh value, since a failed read may leave one half filled.
        const std::shared_ptr<void> constant = form->parameter->create();
        try {
            form->parameter->read(with, constant.get());
            return {form, constant};
        } catch (const ContentError&) {
            // An earlier failure only means that another form may fit. The last one's complaint
            // goes to the author of the content.
            if (form == forms.back()) throw;
        }
    }
    // Reached only when no form takes a value, because the last attempt either returns or throws.
    with.Fail("the operation takes no value");
}

}  // namespace

void BoundCalls::Read(const ContentValue& value, const std::type_info& carried) {
    m_Calls.clear();
    if (value.IsMap()) return m_Calls.push_back(ReadCall(value, carried));
    for (const ContentValue& item : value.Items()) m_Calls.push_back(ReadCall(item, carried));
}

// A target with a counterpart in the copy is replaced by it, and others stay shared with the
// original. Constants are copied one by one, because they may hold references that need the same
// treatment.
void BoundCalls::CopyFrom(const BoundCalls& original, const Remap& remap) {
    m_Calls = original.m_Calls;
    for (Call& call : m_Calls) {
        if (Object* counterpart = remap.Find(call.target.GetHandle())) call.target = counterpart;
        if (!call.constant) continue;
        const std::shared_ptr<void> copy = call.operation->parameter->create();
        call.operation->parameter->copy(call.constant.get(), copy.get(), remap);
        call.constant = copy;
    }
}

// Depth is 1 for the outermost call, so 64 levels run and the 65th fails at its first live target.
// The count is restored even when a call throws. Nothing may read or copy into these calls while
// the loop walks them.
void BoundCalls::Invoke(const void* carried) {
    ++m_Depth;
    const ScopeExit leave([this] { --m_Depth; });
    for (const Call& call : m_Calls) {
        if (!call.target) continue;
        if (m_Depth > kDeepestNesting) call.source->Fail("the calls of this event raise it again without end");

        if (call.convertsToFloat) {
            // A float needs a variable of its own: passing the int's address would make the
            // operation misread its bytes.
            const auto converted = static_cast<float>(*static_cast<const int*>(carried));
            call.operation->invoke(*call.target, &converted);
        } else {
            // A constant takes precedence over the event's value. `carried` is null for an event
            // without one, and then the chosen form takes nothing.
            call.operation->invoke(*call.target, call.constant ? call.constant.get() : carried);
        }
    }
}

BoundCalls::Call BoundCalls::ReadCall(const ContentValue& value, const std::type_info& carried) {
    value.AllowOnly({"target", "call", "with"});
    const ContentValue call = value.Require("call");
    const std::string_view text = call.Text();
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) call.FailExpecting("Class.Operation");

    const Type* type = TypeRegistry::Get().Find(text.substr(0, dot));
    if (!type) call.Fail(fmt::format("there is no class '{}'", text.substr(0, dot)));
    Forms forms;
    for (const Operation& operation : type->Operations()) {
        // Operations may share a name and differ in their parameter, so all of them are gathered
        // before one is chosen.
        if (operation.name == text.substr(dot + 1)) forms.push_back(&operation);
    }
    if (forms.empty()) call.Fail(fmt::format("{} has no operation '{}'", type->Name(), text.substr(dot + 1)));

    // A missing target is read as if "." had been written in place of the call, so the default
    // takes the same path as a written target and a complaint has a position to show.
    ContentNode ownNode = call.Raw();
    ownNode.text = ".";
    Object& target = ResolveReference(value.Find("target").value_or(value.With(ownNode)), type->Id(),
                                      [type](Object& object) { return type->Accepts(object); });

    // A copy of the node, so that a complaint during `Invoke` does not depend on the document
    // still being loaded.
    const auto source = std::make_shared<const ContentNode>(call.Raw());
    // A constant already has the type of its form, so `convertsToFloat` stays false.
    if (const std::optional<ContentValue> with = value.Find("with")) {
        const auto [form, constant] = ChooseForConstant(forms, *with);
        return {.target = target, .operation = form, .constant = constant, .source = source};
    }
    const Operation& form = ChooseForEvent(forms, carried, call);
    return {.target = target,
            .operation = &form,
            .convertsToFloat = NeedsConversionToFloat(form, carried),
            .source = source};
}

}  // namespace Engine
