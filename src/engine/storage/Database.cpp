/*
 * Wraps SQLite's C interface so that handles close themselves and failures to open, compile, bind
 * or step become exceptions. A Statement is compiled against an open Database. It is then either
 * run with fresh parameters as often as needed, or stepped with NextRow while Column reads the
 * current row.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

#include "engine/core/ScopeExit.h"

namespace Engine {
namespace {

// SettingsFile moves the file aside on a DamagedFileError but not on a plain StorageError, so a
// passing trouble such as SQLITE_BUSY or SQLITE_FULL has to end as the latter.
int Check(int result, sqlite3* connection) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our own SQL is sound, so a general error means a file in a form that SQLite does not know.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedFileError(sqlite3_errmsg(connection));
    }
    throw StorageError(sqlite3_errmsg(connection));
}

int Check(int result, sqlite3_stmt* statement) {
    return Check(result, sqlite3_db_handle(statement));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the check: sqlite3_open usually hands over a connection even when it fails, and
    // a throw then still closes it.
    m_Connection.reset(connection);
    Check(result, connection);
    SetTidyOnClose(false);
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(m_Connection.get(), sql, nullptr, nullptr, nullptr), m_Connection.get());
}

std::string Database::Query(const char* sql) {
    Statement statement(*this, sql);
    return std::string(statement.NextRow() ? statement.Column(0) : "");
}

void Database::SetTidyOnClose(bool tidy) {
    sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidy ? 0 : 1, nullptr);
}

int Database::TakeWrittenPageCount() {
    int count = 0;
    int highest = 0;
    sqlite3_db_status(m_Connection.get(), SQLITE_DBSTATUS_CACHE_WRITE, &count, &highest, 1);
    return count;
}

void Database::Close::operator()(sqlite3* connection) const {
    // While a statement is left, sqlite3_close would refuse; this one puts the closing off until
    // the last is finalized.
    sqlite3_close_v2(connection);
}

Statement::Statement(Database& database, const char* sql) {
    sqlite3* connection = database.m_Connection.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), connection);
    m_Statement.reset(statement);
}

void Statement::Run(std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = m_Statement.get();
    // Runs after a throw too: SQLite refuses to bind to a statement that has been stepped and not
    // reset.
    const ScopeExit reset([statement] { sqlite3_reset(statement); });
    int number = 0;
    for (const std::string_view text : parameters) {
        // A null pointer would be bound as NULL.
        const char* bytes = text.empty() ? "" : text.data();
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the caller's bytes must last
        // until the step below is done.
        Check(sqlite3_bind_text64(statement, ++number, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8), statement);
    }
    NextRow();
}

bool Statement::NextRow() {
    return Check(sqlite3_step(m_Statement.get()), m_Statement.get()) == SQLITE_ROW;
}

std::string_view Statement::Column(int index) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_Statement.get(), index));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(m_Statement.get(), index))};
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace Engine
