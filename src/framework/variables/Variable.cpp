/*
 * Keeps the table through which variables are found by the hash of their name, and moves
 * store-bound ones to and from the settings store. A lookup goes through `EnsureInitialized`,
 * which fills the module's tables on first use, and then searches by hash. `OnLoaded` must have
 * set a variable's hash and store key before `Initialize` can register and restore it. From then
 * on a change sets the dirty flag, and `SavePrefsStore` writes the flagged variables and commits.
 */
#include "framework/variables/Variable.h"

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/storage/PrefsStore.h"
#include "engine/text/Utf8.h"
#include "framework/helpers/Wrapping.h"
#include "framework/variables/VariablesModule.h"

namespace OrrinCommon::inline Variables {

// Text and hash are interchangeable as keys: "A" and 778 find the same variable. Two names with
// equal hashes could not be told apart.
VariableKey::VariableKey(std::string_view name) : hash(Variable::NameToHash(name)) {}

// The operations are virtual, so a call made through this description reaches the override of the
// concrete kind.
void Variable::Describe(TypeInfo<Variable>& type) {
    type.Field("logStackTrace", &Variable::m_LogStackTrace);
    type.Field("bindToPrefsStore", &Variable::m_BindToPrefsStore);
    type.Operation("ResetToEditorValue", &Variable::ResetToEditorValue);
    type.Operation("RaiseModifiedEvent", &Variable::RaiseModifiedEvent);
    type.Operation("InvokeModified", &Variable::InvokeModified);
}

void Variable::Initialize() {
    VariablesModule& module = *VariablesModule::Instance();
    module.m_Variables.clear();
    module.m_PrefsVariables.clear();
    // Set before the loop, because handlers of the events raised below may look variables up. Each
    // lookup calls `EnsureInitialized`, which would otherwise start all over again.
    module.m_IsInitialized = true;

    for (const Ref<Variable> variable : Resources::LoadAll<Variable>("Variables")) {
        // The first variable with a given hash keeps the entry. A later one is reported, yet is
        // still restored, announced and, if bound, listed for saving.
        const auto [registered, isNew] = module.m_Variables.emplace(variable->m_Hash, variable);
        if (!isNew) Log::Message("Variables already contain name {}", variable->Name());
        if (!registered->second) registered->second = variable;
        if (variable->m_BindToPrefsStore) module.m_PrefsVariables.push_back(variable);
        variable->Restore();
        // Restoring from the store is silent, so observers learn the restored value here.
        variable->RaiseModifiedEvent();
    }
}

void Variable::EnsureInitialized() {
    if (!VariablesModule::HasInstance() || !VariablesModule::Instance()->m_IsInitialized) Initialize();
}

void Variable::SavePrefsStore() {
    if (VariablesModule::HasInstance()) {
        const std::vector<Ref<Variable>>& bound = VariablesModule::Instance()->m_PrefsVariables;
        // NOLINTNEXTLINE(modernize-loop-convert): a handler of the write could initialise the variables again.
        for (size_t i = 0; i < bound.size(); ++i) {
            if (bound[i] && bound[i]->m_IsDirty) bound[i]->Save();
        }
    }
    PrefsStore::Commit();
}

// Starts at 23, then multiplies by 31 and adds each unit. "A" gives 23 * 31 + 65 = 778, and an
// empty name gives 23. Long names overflow, so the arithmetic must wrap, and the result may be
// negative.
int32_t Variable::NameToHash(std::string_view name) {
    constexpr int32_t kSeed = 23;
    constexpr int32_t kFactor = 31;
    constexpr char32_t kFirstOfTwoUnits = 0x10000;
    constexpr char32_t kHighSurrogate = 0xD800;
    constexpr char32_t kLowSurrogate = 0xDC00;
    constexpr char32_t kSurrogateCount = 0x400;

    int32_t hash = kSeed;
    const auto add = [&hash](char32_t unit) {
        hash = WrappingAdd(WrappingMultiply(hash, kFactor), static_cast<int32_t>(unit));
    };
    // The hash runs over the name's UTF-16 units.
    while (!name.empty()) {
        const char32_t character = TakeCharacter(name);
        if (character < kFirstOfTwoUnits) {
            add(character);
        } else {
            // A character above 0xFFFF counts as two units. For U+1F600 the remainder is 0xF600,
            // which gives 0xD800 + 0x3D = 0xD83D and then 0xDC00 + 0x200 = 0xDE00.
            add(kHighSurrogate + (character - kFirstOfTwoUnits) / kSurrogateCount);
            add(kLowSurrogate + (character - kFirstOfTwoUnits) % kSurrogateCount);
        }
    }
    return hash;
}

std::string Variable::PrefsKeyFor(std::string_view name) {
    return fmt::format("Variable_{}", NameToHash(name));
}

// An unsuitable binding is only reported. The variable stays bound, and the hook for derived kinds
// runs either way.
void Variable::OnValidate() {
    if (m_BindToPrefsStore && !CanBeBoundToPrefsStore()) {
        Log::Warning("Variable {} is bound to the settings store, which cannot hold its kind", Name());
    }
    OnInspectorChanged();
}

void Variable::OnLoaded() {
    m_Hash = NameToHash(Name());
    m_Stored.first = PrefsKeyFor(Name());
}

Ref<Variable> Variable::Find(VariableKey key) {
    EnsureInitialized();
    const auto& variables = VariablesModule::Instance()->m_Variables;
    const auto found = variables.find(key.hash);
    return found != variables.end() ? found->second : nullptr;
}

Ref<Variable> Variable::FindOrComplain(VariableKey key, bool allowNull) {
    const Ref<Variable> variable = Find(key);
    if (!variable && !allowNull) Log::Error("Variable is not loaded.");
    if (!variable) Log::Warning("Variable is not loaded, returning null");
    return variable;
}

void Variable::Restore() {
    // The reset goes through `SetValue`, so a bound variable without a saved text is marked dirty
    // if its value differs from the authored one.
    if (!m_BindToPrefsStore || !PrefsStore::HasKey(PrefsKey())) return ResetToEditorValue();
    // When the saved text cannot be read, the variable keeps the value it had, and the failure is
    // logged.
    Guarded([this] { Deserialize(PrefsStore::GetString(PrefsKey())); },
            [this](const std::exception& error) {
                Log::Error("Variable {} could not be restored from the saved '{}': {}", Name(), PrefsKey(),
                           Log::TextOf(error));
            });
}

void Variable::Save() {
    // Cleared before the event, so that a change made by one of its handlers marks the variable
    // again and is written by the next save.
    m_IsDirty = false;
    m_Stored.second = Serialize();
    // Handlers run before the write, so one that reads the store itself still finds the previous
    // text there.
    m_OnSerialized.Invoke(this, m_Stored);
    PrefsStore::SetString(m_Stored.first, m_Stored.second);
}

void Variable::LogWrongType(const std::type_info& requested) const {
    Log::Message("Variable {} is of type {} while the requested type is {}. Returning fallback value.", Name(),
                 FullClassName(GetValueAsObject().type()), FullClassName(requested));
}

void Variable::ThrowWrongClass(const std::type_info& requested) const {
    throw InvalidCastError(fmt::format("Variable {} is a {}, not a {}", Name(), SimpleClassName(typeid(*this)),
                                       SimpleClassName(requested)));
}

}  // namespace OrrinCommon::inline Variables
