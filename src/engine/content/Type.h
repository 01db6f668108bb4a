#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/core/Ref.h"

namespace Engine {

/// The address of the whole of a polymorphic object, which is what its `Type` works on.
template <class T>
void* AddressOf(T& object) {
    return dynamic_cast<void*>(&object);
}

template <class T>
const void* AddressOf(const T& object) {
    return dynamic_cast<const void*>(&object);
}

/// Which object of a clone stands for which of the original.
class Remap {
public:
    void Add(const Object& original, Object& copy) { m_Copies[&original] = &copy; }

    /// The counterpart of an object, or null when it is no part of what is being cloned.
    Object* Find(Handle original) const {
        const auto copy = m_Copies.find(HandleTable::Find(original));
        return copy != m_Copies.end() ? copy->second : nullptr;
    }

private:
    std::unordered_map<const Object*, Object*> m_Copies;
};

/// The codec of a field or parameter, for code that does not know its type.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*create)();
    void (*read)(const ContentValue& value, void* out);
    void (*copy)(const void* from, void* to, const Remap& remap);
    /// Set only for a `Ref`.
    Handle (*referent)(const void* value);
};

/// Notes of any type that a description attaches to a class or a field for the authoring tools.
class Marks {
public:
    void Add(std::any mark) { m_Marks.push_back(std::move(mark)); }

    template <class Mark>
    const Mark* Find() const {
        for (const std::any& each : m_Marks) {
            if (const auto* mark = std::any_cast<Mark>(&each)) return mark;
        }
        return nullptr;
    }

private:
    std::vector<std::any> m_Marks;
};

/// An authored field of a class.
struct Field {
    std::string name;
    const ValueType* type;
    /// From the address of an instance to that of its field.
    std::function<void*(void*)> locate;
    Marks marks;
};

/// A method that content can bind to an event. It takes one value or none.
struct Operation {
    std::string name;
    const ValueType* parameter;
    std::function<void(Object& target, const void* argument)> invoke;
};

/// All that content knows about a class, as its `Describe` gave it. Loading, cloning and lookup by name work from this.
class Type {
public:
    /// `describe` fills the new description in.
    Type(const std::type_info& id, void (*describe)(Type&));
    ~Type();

    const std::string& Name() const { return m_Name; }
    const std::type_info& Id() const { return *m_Id; }
    const Marks& GetMarks() const { return m_Marks; }

    /// Inherited ones included.
    std::span<const Field> Fields() const { return m_Fields; }
    const Field* FindField(std::string_view name) const;
    std::span<const Operation> Operations() const { return m_Operations; }

    /// Fills the fields that `value` names, and leaves the others as they are.
    void Read(const ContentValue& value, void* instance) const;
    /// Copies the authored fields.
    void Copy(const void* from, void* to, const Remap& remap) const;

    /// Whether this is the class `base` or has it among its described bases.
    bool IsA(const std::type_info& base) const;
    bool CanCreate() const { return m_CreateObject || m_CreateShared; }

    /// A new engine object of this class, which must be a Base.
    template <class Base>
    std::unique_ptr<Base> CreateObject() const {
        if (!m_CreateObject || !IsA(typeid(Base))) ThrowCannotCreate(typeid(Base));
        return std::unique_ptr<Base>(static_cast<Base*>(m_CreateObject()));
    }

    /// A new plain object of this class, which must be a Base.
    template <class Base>
    std::shared_ptr<Base> CreateShared() const {
        if (!m_CreateShared || !IsA(typeid(Base))) ThrowCannotCreate(typeid(Base));
        const std::shared_ptr<void> whole = m_CreateShared();
        return {whole, static_cast<Base*>(FindBase(typeid(Base))->locate(whole.get()))};
    }

    /// Whether an engine object is of this class or of one derived from it.
    bool Accepts(Object& object) const { return m_Accepts && m_Accepts(object); }

private:
    template <class T>
    friend class TypeInfo;

    struct Base {
        const std::type_info* id;
        std::function<void*(void*)> locate;
    };

    // Out of line, like all that need not know the class, because every described class pays for what is inline.
    void AddBase(const std::type_info& id, void* (*locate)(void*));
    Marks& AddField(std::string_view name, const ValueType& type, std::function<void*(void*)> locate);
    void AddOperation(std::string_view name, const ValueType* parameter,
                      std::function<void(Object&, const void*)> invoke);

    const Base* FindBase(const std::type_info& id) const;
    /// Takes over the fields, operations and bases of a base class that `locate` finds within an instance.
    void Inherit(const Type& base, void* (*locate)(void*));
    [[noreturn]] void ThrowCannotCreate(const std::type_info& base) const;

    std::string m_Name;
    const std::type_info* m_Id;
    /// The class itself comes first.
    std::vector<Base> m_Bases;
    std::vector<Field> m_Fields;
    std::vector<Operation> m_Operations;
    Marks m_Marks;
    std::function<void(const ContentValue&, void*)> m_ReadShorthand;
    /// Its result is owned by the caller. A `unique_ptr` of each class would take longer to compile than the class.
    Object* (*m_CreateObject)() = nullptr;
    std::shared_ptr<void> (*m_CreateShared)() = nullptr;
    bool (*m_Accepts)(Object&) = nullptr;
};

/// Runs an object's authoring check and reports what it throws as a fault of `source`.
void Validate(Object& object, const ContentValue& source);

}  // namespace Engine
