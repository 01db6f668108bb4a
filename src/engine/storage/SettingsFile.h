#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The settings on disk: one SQLite table of keys and values, changed a whole transaction at a time.
class SettingsFile {
public:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    struct Change {
        std::string_view key;
        /// None deletes the key.
        std::optional<std::string_view> value;
    };

    explicit SettingsFile(std::filesystem::path path);
    ~SettingsFile();

    /// All that is stored. A damaged file is moved aside, with an error in the log, and counts as empty. A sound one
    /// that is out of reach just now throws `StorageError`: a game that began anew would overwrite it.
    Rows Read();

    /// Makes all of the changes, or none and throws `StorageError`. The first write makes the file. Never waits for
    /// another program.
    void Write(std::span<const Change> changes);

private:
    struct Writer;

    void MoveAside(std::string_view reason);

    std::filesystem::path m_Path;
    std::unique_ptr<Writer> m_Writer;
};

}  // namespace Engine
