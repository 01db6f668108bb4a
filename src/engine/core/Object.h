#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Object;

/// Names one object for ever: the slot may be reused, but never with the same generation. Generation 0 is "none".
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    friend bool operator==(Handle, Handle) = default;
};

/// Maps handles to live objects. Like the heap it outlasts a run, so a handle left over from one run cannot name an
/// object of the next.
class HandleTable {
public:
    static Object* Find(Handle handle) {
        if (handle.index >= s_Slots.size()) return nullptr;
        const Slot& slot = s_Slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

    /// The same as `Find(handle) != nullptr`, in one compare, for a handle that this table gave out: slots are never
    /// taken away, and a slot's generation moves on when its object goes.
    static bool IsLive(Handle handle) { return s_Slots[handle.index].generation == handle.generation; }

    static size_t LiveCount() { return s_Slots.size() - s_Free.size(); }

private:
    friend class Object;

    struct Slot {
        Object* object;
        uint32_t generation;
    };

    static Handle Add(Object& object);
    static void Remove(Handle handle);

    static inline constinit std::vector<Slot> s_Slots;
    static inline constinit std::vector<uint32_t> s_Free;
};

/// The base of what the engine owns: nodes, components, assets and scenes. Memory is only freed between the steps of
/// a frame, so a plain reference is good for the length of a call; whatever is kept longer is a `Ref`.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return m_Handle; }
    virtual const std::string& Name() const = 0;

    /// Whether this object, or one that it is part of, will be destroyed at the end of the frame.
    virtual bool IsDoomed() const { return m_Doomed; }

    /// The authoring check. It runs when the fields have been read from content, before any other hook, and may fill
    /// in or correct them. What it throws is reported as a fault of the content, with file and line.
    virtual void OnValidate() {}

    /// A small number that is the same for all objects of exactly one class.
    size_t ClassIndex() const { return m_ClassIndex != 0 ? m_ClassIndex : LookUpClassIndex(); }

protected:
    Object();

private:
    friend class Graveyard;

    /// Runs the last hooks and has the owner free this object.
    virtual void DestroyNow() = 0;
    size_t LookUpClassIndex() const;

    Handle m_Handle;
    mutable uint32_t m_ClassIndex = 0;
    bool m_Doomed = false;
};

/// Remembers, for each class of object, the answer to one question about it.
class ClassFilter {
public:
    constexpr explicit ClassFilter(bool (*test)(Object*)) : m_Test(test) {}
    ~ClassFilter();

    bool Passes(Object& object) {
        const size_t index = object.ClassIndex();
        const bool isKnown = index < m_Verdicts.size() && m_Verdicts[index] != Verdict::Unknown;
        return isKnown ? m_Verdicts[index] == Verdict::Yes : Learn(object);
    }

private:
    enum class Verdict : uint8_t { Unknown, No, Yes };

    bool Learn(Object& object);

    bool (*m_Test)(Object*);
    std::vector<Verdict> m_Verdicts;
};

/// `dynamic_cast` that remembers its verdict for each class, which makes it cheap enough for drawing and hit testing.
template <class T>
T* Cast(Object* object) {
    static constinit ClassFilter filter([](Object* each) { return dynamic_cast<T*>(each) != nullptr; });
    if (!object || !filter.Passes(*object)) return nullptr;

    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(object);
    } else {
        return dynamic_cast<T*>(object);
    }
}

}  // namespace Engine
