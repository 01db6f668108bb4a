#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/StorageError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// What is in a database's file is at fault, not the circumstances: trying again later will not help.
class DamagedFileError : public StorageError {
public:
    using StorageError::StorageError;
};

/// A connection to an SQLite file. It and its statements throw `StorageError` or `DamagedFileError`.
class Database {
public:
    /// Makes the file if it is missing.
    explicit Database(const std::filesystem::path& file);

    void Execute(const char* sql);
    /// The first column of the first row; empty when there is no row.
    std::string Query(const char* sql);

    /// Whether closing folds the write-ahead log into the file and removes it. Off at first, so that looking at a
    /// damaged file changes nothing.
    void SetTidyOnClose(bool tidy);

    /// How many pages have been written since this was last asked.
    int TakeWrittenPageCount();

private:
    friend class Statement;

    struct Close {
        void operator()(sqlite3* connection) const;
    };

    std::unique_ptr<sqlite3, Close> m_Connection;
};

/// A compiled SQL statement whose parameters and columns are texts of any bytes.
class Statement {
public:
    Statement(Database& database, const char* sql);

    /// Runs a statement that gives no rows.
    void Run(std::initializer_list<std::string_view> parameters = {});

    bool NextRow();
    /// Good until the next row.
    std::string_view Column(int index) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3_stmt, Finalize> m_Statement;
};

}  // namespace Engine
