#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/services/RemoteConfig.h"

namespace Engine {

/// The values of remote_config.yaml in the content folder, and over them those of a file of that name in the data
/// folder. Either may be missing. No value is ever logged, since one may be a pass phrase. During an outage every
/// answer is the fallback.
class LocalRemoteConfig final : public RemoteConfig {
public:
    /// A faulty file in the content throws `ContentError`. One in the data folder is logged and ignored as a whole.
    LocalRemoteConfig(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

    int32_t GetInt(std::string_view key, int32_t fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    /// Lets tests and tools answer otherwise than the files do.
    void Override(const std::string& key, const std::string& value) { m_Values[key] = value; }

private:
    void Apply(const std::filesystem::path& file);
    std::optional<std::string_view> Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace Engine
