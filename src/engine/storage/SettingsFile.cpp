#include "engine/storage/SettingsFile.h"

#include <algorithm>
#include <array>
#include <functional>
#include <future>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The database itself comes last, so that a move that is cut short is finished by the next launch.
constexpr std::array kFileSuffixes{"-wal", "-shm", "-journal", ""};
constexpr uintmax_t kSmallestPageSize = 512;
constexpr int kPagesBetweenFolds = 1000;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

uintmax_t SizeOf(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

/// Finds the damage that SQLite would overlook, or would answer by deleting the log.
void CheckFiles(const fs::path& path) {
    const bool hasLog = SizeOf(WithSuffix(path, "-wal")) > 0;
    const uintmax_t size = SizeOf(path);
    if (hasLog ? size < kSmallestPageSize : size % kSmallestPageSize != 0) throw DamagedFileError("it is cut short");

    std::error_code error;
    if (Exists(path) && (!fs::is_regular_file(path, error) || access(path.c_str(), R_OK) != 0)) {
        throw DamagedFileError("it is no readable file");
    }
}

SettingsFile::Rows ReadRows(const fs::path& path, const char* setup) {
    Database database(path);
    database.Execute(setup);
    if (database.Query("PRAGMA integrity_check(1)") != "ok") throw DamagedFileError("it fails its integrity check");
    // A game that was killed during its very first write leaves a file without tables.
    if (database.Query("SELECT count(*) FROM sqlite_schema") == "0") return {};
    if (database.Query("SELECT group_concat(name || ' ' || pk) FROM pragma_table_info('settings')") !=
        "key 1,value 0") {
        throw DamagedFileError("it holds no table of settings");
    }

    SettingsFile::Rows rows;
    for (Statement select(database, "SELECT key, value FROM settings"); select.NextRow();) {
        rows.emplace_back(select.Column(0), select.Column(1));
    }
    database.SetTidyOnClose(true);
    return rows;
}

SettingsFile::Rows ReadRows(const fs::path& path) {
    try {
        return ReadRows(path, "PRAGMA busy_timeout = 500");
    } catch (const DamagedFileError&) {
        throw;
    } catch (const StorageError&) {
        // Sharing the file takes an index beside it, for which a full disk has no room.
        return ReadRows(path, "PRAGMA locking_mode = EXCLUSIVE");
    }
}

Database OpenForWriting(const fs::path& path) {
    Database database(path);
    database.Execute(
        "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    database.SetTidyOnClose(true);
    return database;
}

/// Moves the log into the file and begins the log anew with a write that changes nothing. Both wait for the disk, up
/// to a tenth of a second, and no other write does.
void FoldLog(Database& database) {
    try {
        database.Execute("PRAGMA wal_checkpoint(PASSIVE); PRAGMA user_version = 0");
    } catch (const StorageError&) {
        // Nothing is lost: the log keeps it all until the next fold.
    }
}

}  // namespace

struct SettingsFile::Writer {
    explicit Writer(const fs::path& path) : database(OpenForWriting(path)) {}

    Database database;
    Statement begin{database, "BEGIN IMMEDIATE"};
    Statement set{database, "INSERT INTO settings VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2"};
    Statement remove{database, "DELETE FROM settings WHERE key = ?1"};
    Statement commit{database, "COMMIT"};
    int pagesSinceFold = 0;
    /// While it runs, its thread has the connection. Last, so that it is waited for before the rest goes.
    std::future<void> fold;
};

SettingsFile::SettingsFile(fs::path path) : m_Path(std::move(path)) {}

SettingsFile::~SettingsFile() = default;

SettingsFile::Rows SettingsFile::Read() {
    try {
        CheckFiles(m_Path);
        if (Exists(m_Path)) return ReadRows(m_Path);
    } catch (const DamagedFileError& error) {
        MoveAside(error.what());
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("The saves in {} cannot be opened now: {}", m_Path.string(), error.what()));
    }
    return {};
}

void SettingsFile::Write(std::span<const Change> changes) {
    // A failure closes the connection, which rolls back and gives the next attempt a clean start.
    std::unique_ptr<Writer> writer = m_Writer ? std::move(m_Writer) : std::make_unique<Writer>(m_Path);
    if (writer->fold.valid()) writer->fold.get();
    writer->begin.Run();
    for (const auto& [key, value] : changes) {
        if (value) {
            writer->set.Run({key, *value});
        } else {
            writer->remove.Run({key});
        }
    }
    writer->commit.Run();

    writer->pagesSinceFold += writer->database.TakeWrittenPageCount();
    if (writer->pagesSinceFold >= kPagesBetweenFolds) {
        writer->pagesSinceFold = 0;
        writer->fold = std::async(FoldLog, std::ref(writer->database));
    }
    m_Writer = std::move(writer);
}

void SettingsFile::MoveAside(std::string_view reason) {
    fs::path aside;
    int number = 0;
    do {
        aside = WithSuffix(m_Path, fmt::format(".damaged{}", ++number));
    } while (std::ranges::any_of(kFileSuffixes, [&](const char* suffix) { return Exists(WithSuffix(aside, suffix)); }));

    for (const char* suffix : kFileSuffixes) {
        std::error_code error;
        fs::rename(WithSuffix(m_Path, suffix), WithSuffix(aside, suffix), error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError(fmt::format("The saves in {} cannot be read ({}) or moved aside ({})", m_Path.string(),
                                           reason, error.message()));
        }
    }
    Log::Error("The saves in {} cannot be read ({}). They were moved to {} and the game begins anew.", m_Path.string(),
               reason, aside.filename().string());
}

}  // namespace Engine
