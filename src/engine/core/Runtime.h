#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// Holds everything that belongs to one run of the game: one object per class, made when it is first asked for.
/// Static facades keep their state here, so dropping the runtime leaves nothing behind for the next run.
/// One exists at a time, and only the main thread uses it.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// This run's T. One that cannot be default-constructed, such as an interface, must have been provided.
    template <class T>
    static T& Get() {
        if (T* existing = Find<T>()) [[likely]] {
            return *existing;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    /// This run's T if it exists. Destructors use this form, since they may run while the run is being dropped.
    template <class T>
    static T* Find() {
        const size_t slot = kSlot<T>;
        return s_Current && slot < s_Current->m_Slots.size() ? static_cast<T*>(s_Current->m_Slots[slot]) : nullptr;
    }

    /// Makes `state` this run's T, in place of any earlier one.
    template <class T, class Implementation>
    static Implementation& Provide(std::unique_ptr<Implementation> state) {
        Implementation& provided = *state;
        Store(kSlot<T>, static_cast<T*>(&provided), std::move(state));
        return provided;
    }

    /// Destroys this run's T ahead of the rest, which otherwise goes newest first.
    template <class T>
    static void Drop() {
        Erase(kSlot<T>);
    }

private:
    struct Owned {
        size_t slot;
        std::shared_ptr<void> state;
    };

    static size_t NextSlot();
    static void Store(size_t slot, void* address, std::shared_ptr<void> state);
    static void Erase(size_t slot);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    template <class T>
    static inline const size_t kSlot = NextSlot();
    static inline Runtime* s_Current = nullptr;

    std::vector<void*> m_Slots;
    std::vector<Owned> m_Owned;
};

}  // namespace Engine
