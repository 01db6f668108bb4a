/*
 * Builds one map of keys and texts from two YAML files, the later one overriding the earlier.
 * `Apply` checks all entries of a file before it stores the first, so a refused file changes
 * nothing. Both getters read through `Find`, which hides the values during an outage, and numbers
 * are parsed at each read.
 */
#include "engine/services/LocalRemoteConfig.h"

#include "engine/content/ContentNode.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Parse.h"
#include "engine/services/Outages.h"

namespace Engine {
namespace {

constexpr std::string_view kFileName = "remote_config.yaml";

/// The parser's own complaint may quote the text, so only its file and line are passed on.
ContentNode ParseDiscreetly(std::string_view text, const std::string& file) {
    try {
        return ContentNode::Parse(text, file);
    } catch (const ContentError& error) {
        const std::string_view message = error.what();
        // The search starts after the file's name, so that a ": " within the path does not end the
        // place too early. From `a.yaml:3: bad text` it keeps `a.yaml:3`.
        const std::string_view place = message.substr(0, message.find(": ", file.size()));
        throw ContentError(fmt::format("{}: this is no YAML, or has a key twice", place));
    }
}

bool IsInteger(std::string_view text) {
    return ParseNumber<int32_t>(text).has_value();
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& contentFolder,
                                     const std::filesystem::path& dataFolder) {
    // Has to come first, since the second file is checked against these values and then replaces
    // them.
    Apply(contentFolder / kFileName);
    try {
        Apply(dataFolder / kFileName);
    } catch (const ContentError& error) {
        Log::Error("{}. The file is ignored.", error.what());
    }
}

int32_t LocalRemoteConfig::GetInt(std::string_view key, int32_t fallback) const {
    // A value that is no 32-bit whole number gives the fallback too, without an error.
    return ParseNumber<int32_t>(Find(key).value_or("")).value_or(fallback);
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    return std::string(Find(key).value_or(fallback));
}

void LocalRemoteConfig::Apply(const std::filesystem::path& file) {
    using Kind = ContentNode::Kind;
    // With an error code `exists` does not throw, so a path that cannot be examined counts as a
    // missing file.
    if (std::error_code error; !std::filesystem::exists(file, error)) return;
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw ContentError(file.string() + ": the file cannot be read");

    const ContentNode document = ParseDiscreetly(*text, file.string());
    if (document.kind != Kind::Map && document.kind != Kind::Null) document.Fail("expected keys with their values");
    for (const ContentNode& entry : document.children) {
        if (entry.kind != Kind::Scalar) entry.Fail("expected a whole number or a text");
        const auto earlier = m_Values.find(entry.key);
        // A number may only be replaced by a number: over an earlier 5, 7 is accepted and `many`
        // is refused. An earlier text may be replaced by either.
        if (earlier != m_Values.end() && IsInteger(earlier->second) && !IsInteger(entry.text)) {
            entry.Fail("expected a whole number");
        }
    }
    for (const ContentNode& entry : document.children) m_Values[entry.key] = entry.text;
}

std::optional<std::string_view> LocalRemoteConfig::Find(std::string_view key) const {
    const auto entry = m_Values.find(key);
    if (entry == m_Values.end() || Outages::IsDown(OutsideService::RemoteConfig)) return std::nullopt;
    // The view points into `m_Values`, so it must be used or copied before that entry changes.
    return entry->second;
}

}  // namespace Engine
