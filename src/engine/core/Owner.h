#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace Engine {

/// Whose life a stored callback depends on: an engine object, or an object owned by `shared_ptr`.
class Owner {
public:
    enum class Kind : uint8_t { None, Engine, Shared };

    /// Says whether the owner is alive, and keeps a shared one alive for the length of a call that may drop it.
    class Pin {
    public:
        explicit operator bool() const { return m_IsAlive; }

    private:
        friend class Owner;
        explicit Pin(bool isAlive) : m_IsAlive(isAlive) {}
        explicit Pin(std::shared_ptr<const void> share) : m_Share(std::move(share)), m_IsAlive(m_Share != nullptr) {}

        std::shared_ptr<const void> m_Share;
        bool m_IsAlive;
    };

    Owner(const Object* object) : m_Kind(Kind::Engine), m_Handle(object ? object->GetHandle() : Handle()) {}

    template <class T>
    Owner(const Ref<T>& object) : m_Kind(Kind::Engine), m_Handle(object.GetHandle()) {}

    template <class T>
    Owner(const std::shared_ptr<T>& object) : m_Kind(Kind::Shared), m_Shared(object) {}

    /// Throws `std::bad_weak_ptr` while no `shared_ptr` owns the object yet, as in its constructor.
    template <class T>
    requires requires(T* object) { object->shared_from_this(); }
    Owner(T* object) : Owner(object->shared_from_this()) {}

    /// For a callback that needs no owner: it holds only values, `Ref`s and shares, or points at what lasts the run.
    static Owner None() { return {}; }

    bool IsAlive() const {
        if (m_Kind == Kind::Engine) return HandleTable::Find(m_Handle) != nullptr;
        return m_Kind == Kind::None || !m_Shared.expired();
    }

    Pin Hold() const { return m_Kind == Kind::Shared ? Pin(m_Shared.lock()) : Pin(IsAlive()); }

    friend bool operator==(const Owner& a, const Owner& b) {
        return a.m_Kind == b.m_Kind && a.m_Handle == b.m_Handle && !a.m_Shared.owner_before(b.m_Shared) &&
               !b.m_Shared.owner_before(a.m_Shared);
    }

    /// For a caller that checks the owner's life often and cheaply, as the event bus does for every handler it calls.
    Kind GetKind() const { return m_Kind; }
    /// The engine object's, for an owner of that kind.
    Handle GetHandle() const { return m_Handle; }

private:
    Owner() = default;

    Kind m_Kind = Kind::None;
    Handle m_Handle;
    std::weak_ptr<const void> m_Shared;
};

}  // namespace Engine
