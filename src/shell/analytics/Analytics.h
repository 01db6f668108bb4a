#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/services/Reporting.h"
#include "events/Namespaces.h"

namespace Kestrune {

/// How every feature reports to the publisher's analytics: its parameters first and then its event, in one handler.
///
///     Analytics::SetParam("amount", price);
///     Analytics::Event("gemspent_shop", Level::Current());
class Analytics {
public:
    enum class ProgressionEventType { None, Started, Completed, Failed };

    /// Sets or replaces a parameter of the next event. Only an `int`, a `float` or a text is sent: any other value
    /// leaves the event without the parameter.
    template <class T>
    static void SetParam(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
            Set({std::string(key), value});
        } else if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>) {
            Set({std::string(key), std::string(value)});
        } else {
            Unset(key);
        }
    }

    /// With an empty name nothing is sent, and the parameters wait for the next event.
    static void Event(std::string_view eventName, int level);

    /// These carry no parameters, and drop those that were set.
    static void LevelStarted(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);
    static void ProgressionEvent(ProgressionEventType type, int level);

private:
    static void Set(EventParameter parameter);
    static void Unset(std::string_view key);
};

}  // namespace Kestrune
