#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace Engine {

/// Values that the publisher can change without a new build. They are cheap to ask for each time.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    static RemoteConfig& Get() { return Runtime::Get<RemoteConfig>(); }

    /// `fallback` also when the value is no 32-bit integer.
    virtual int32_t GetInt(std::string_view key, int32_t fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
};

}  // namespace Engine
