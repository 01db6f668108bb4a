#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/content/Resources.h"
#include "framework/events/GameEventOf.h"

namespace OrrinCommon::inline Variables {

/// What a variable is looked up by: its name, or the hash of its name.
struct VariableKey {
    VariableKey(int32_t nameHash) : hash(nameHash) {}
    VariableKey(std::string_view name);
    VariableKey(const std::string& name) : VariableKey(std::string_view(name)) {}
    VariableKey(const char* name) : VariableKey(std::string_view(name)) {}

    int32_t hash;
};

/// A named value that lasts the whole run, authored in the folder "Variables". One that is bound to the settings store
/// is restored at start-up, and saved only when somebody calls `SavePrefsStore`.
class Variable : public DataAsset {
public:
    /// A store key and the text that is written under it.
    using StoredPair = std::pair<std::string, std::string>;

    static void Describe(TypeInfo<Variable>& type);

    /// Registers every variable of the folder, restores or resets it, and has it announce its value.
    static void Initialize();
    /// Does that if nobody has. Every lookup begins with this, and so does every observer.
    static void EnsureInitialized();
    /// Writes every store-bound variable that has changed, and commits the store in any case.
    static void SavePrefsStore();

    /// None, with a warning and unless `allowNull` an error, for an unknown name. Throws `InvalidCastError` when the
    /// variable is no T.
    template <class T>
    static Ref<T> Get(VariableKey key, bool allowNull = false) {
        const Ref<Variable> variable = FindOrComplain(key, allowNull);
        if (variable && !variable.As<T>()) variable->ThrowWrongClass(typeid(T));
        return variable.As<T>();
    }

    /// The value of a variable, or `fallbackValue` when there is no such variable or its value is no T.
    template <class T>
    static T GetValue(VariableKey key, T fallbackValue) {
        const Ref<Variable> variable = Find(key);
        return variable ? variable->GetValue<T>(std::move(fallbackValue)) : fallbackValue;
    }

    template <class T>
    static bool TryGetValue(VariableKey key, T& out) {
        out = T();
        const Ref<Variable> variable = Find(key);
        return variable && variable->TryGetValue(out);
    }

    /// Saves hold this hash in their keys, so it can never change.
    static int32_t NameToHash(std::string_view name);
    /// The key under which the settings store holds the variable of this name.
    static std::string PrefsKeyFor(std::string_view name);

    /// A nameless variable that is neither registered nor saved.
    template <class T>
    static T& Create() {
        return Resources::Create<T>();
    }

    /// The value if it is exactly a T, a `Ref` to a class that its object has, or `std::any`. Nothing is converted.
    template <class T>
    bool TryGetValue(T& out) const {
        out = T();
        return Unbox(out);
    }

    /// The same, but a value that is no T is logged and gives `fallbackValue`.
    template <class T>
    T GetValue(T fallbackValue) const {
        if (T value; TryGetValue(value)) return value;
        LogWrongType(typeid(T));
        return fallbackValue;
    }

    virtual std::any GetValueAsObject() const = 0;
    /// Stores silently. Throws `InvalidCastError` unless `object` holds the variable's type.
    virtual void SetValueAsObject(const std::any& object) = 0;
    /// Makes the current value the authored one, and announces it.
    virtual void InvokeModified() = 0;
    virtual void ResetToEditorValue() = 0;
    /// Announces the current value, changed or not.
    virtual void RaiseModifiedEvent() = 0;

    /// The value as the settings store holds it.
    virtual std::string Serialize() const = 0;
    /// Takes a stored text silently. One that cannot be read throws and leaves the value as it is.
    virtual void Deserialize(std::string_view text) = 0;

    /// For authors: content that binds a kind which answers false gets a warning.
    virtual bool CanBeBoundToPrefsStore() const { return true; }
    /// Runs when the authored fields have been read.
    virtual void OnInspectorChanged() {}

    int32_t Hash() const { return m_Hash; }
    const std::string& PrefsKey() const { return m_Stored.first; }
    bool BindToPrefsStore() const { return m_BindToPrefsStore; }
    /// Whether the value has been changed since it was last saved.
    bool IsDirty() const { return m_IsDirty; }
    /// Tells of each write of this variable to the settings store.
    GameEventOf<StoredPair>& OnSerialized() { return m_OnSerialized; }

protected:
    void OnValidate() override;
    void OnLoaded() override;
    void MarkDirty() { m_IsDirty = true; }

    /// The engine object that the value refers to, if it is a `Ref`.
    virtual Ref<Object> Referent() const = 0;

private:
    static Ref<Variable> Find(VariableKey key);
    static Ref<Variable> FindOrComplain(VariableKey key, bool allowNull);

    template <class T>
    bool Unbox(T& out) const {
        const std::any boxed = GetValueAsObject();
        const auto* value = std::any_cast<T>(&boxed);
        if (value) out = *value;
        return value != nullptr;
    }

    template <class T>
    bool Unbox(Ref<T>& out) const {
        out = Referent().As<T>();
        return static_cast<bool>(out);
    }

    bool Unbox(std::any& out) const {
        out = GetValueAsObject();
        return true;
    }

    void Restore();
    void Save();
    void LogWrongType(const std::type_info& requested) const;
    [[noreturn]] void ThrowWrongClass(const std::type_info& requested) const;

    int32_t m_Hash = 0;
    /// Kept between saves, so that the one which the game clock makes every second allocates nothing.
    StoredPair m_Stored;
    /// A note between authors. The running game does not read it.
    bool m_LogStackTrace = false;
    bool m_BindToPrefsStore = false;
    bool m_IsDirty = false;
    GameEventOf<StoredPair> m_OnSerialized;
};

/// The short way to look a variable up: `Var::Get<IntVariable>("Gold")`.
class Var {
public:
    template <class T>
    static Ref<T> Get(VariableKey key, bool allowNull = false) {
        return Variable::Get<T>(key, allowNull);
    }

    template <class T>
    static T GetVal(VariableKey key, T fallbackValue = T()) {
        return Variable::GetValue<T>(key, std::move(fallbackValue));
    }

    template <class T>
    static bool TryGetVal(VariableKey key, T& out) {
        return Variable::TryGetValue(key, out);
    }
};

}  // namespace OrrinCommon::inline Variables
