#include "service/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/database_path.h"
#include "service/descriptor.h"
#include "service/secrets.h"

namespace clicker::service {
namespace {

namespace fs = std::filesystem;

constexpr int APPLICATION_ID = 0x42436C53;  // "BClS"
constexpr int BUSY_TIMEOUT_MS = 5000;

// A file's own definitions must match these to the letter, so any edit here needs a migration.
constexpr std::array TABLES{
    "CREATE TABLE players ("
    "token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL UNIQUE) STRICT, WITHOUT ROWID",

    "CREATE TABLE scores ("
    "leaderboard_id TEXT, user_id TEXT, value INTEGER NOT NULL CHECK (value BETWEEN 0 AND 2147483647), "
    "PRIMARY KEY (leaderboard_id, user_id)) STRICT, WITHOUT ROWID",

    "CREATE TABLE grants ("
    "id INTEGER PRIMARY KEY, device_id TEXT NOT NULL, coins INTEGER NOT NULL CHECK (coins BETWEEN 1 AND 2147483647), "
    "message TEXT NOT NULL) STRICT",

    "CREATE INDEX grants_by_device ON grants (device_id)",
};

bool HasWriteAheadLog(const fs::path& file) {
    std::error_code missing;
    return fs::file_size(file.string() + "-wal", missing) > 0 && !missing;
}

void WriteEmptyDatabase(const fs::path& file) {
    SQLite::Database connection(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    connection.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    connection.exec(fmt::format("PRAGMA application_id = {}", APPLICATION_ID));
    for (const char* definition : TABLES) {
        connection.exec(definition);
    }
    // The change of mode is the last write, and its one sync covers all the others.
    connection.exec("PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL");
}

// Drafts the file under another name, so that neither a crash nor a second process ever meets half of it.
void Create(const fs::path& file) {
    struct Draft {
        fs::path path;
        ~Draft() { unlink(path.c_str()); }
    };
    const Draft draft{fmt::format("{}.new-{:.8}", file.string(), RandomKey())};
    WriteEmptyDatabase(draft.path);
    if (renameat2(AT_FDCWD, draft.path.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0 && errno != EEXIST) {
        ThrowSystemError("it cannot be created");
    }
}

bool HasOurTables(const SQLite::Database& connection) {
    SQLite::Statement stored(connection, "SELECT sql FROM sqlite_schema WHERE sql NOT NULL ORDER BY rowid");
    for (const char* definition : TABLES) {
        if (!stored.executeStep() || stored.getColumn(0).getString() != definition) {
            return false;
        }
    }
    return true;
}

// SQLite reads the missing end of a last page as zeros. Only the write-ahead log could make up for it.
bool IsCutShort(SQLite::Database& connection, const fs::path& file) {
    const int pageBytes = connection.execAndGet("PRAGMA page_size").getInt();
    return fs::file_size(file) % pageBytes != 0 && !HasWriteAheadLog(file);
}

void Verify(SQLite::Database& connection, const fs::path& file) {
    if (connection.execAndGet("PRAGMA application_id").getInt() != APPLICATION_ID) {
        throw std::runtime_error("it is not a database of this service");
    }
    if (!HasOurTables(connection) || IsCutShort(connection, file) ||
        connection.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw std::runtime_error("it is damaged");
    }
}

void SetCheckpointOnClose(const SQLite::Database& connection, bool enabled) {
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

SQLite::Database Open(const fs::path& name) try {
    const fs::path file = DatabasePath(name);
    // SQLite would replay the log of a database that was moved away into the new one.
    if (HasWriteAheadLog(file) && !fs::exists(file)) {
        throw std::runtime_error(
            "it is missing, but its -wal file is still there; restore the one or remove the other");
    }
    if (!fs::exists(file)) {
        Create(file);
    }
    SQLite::Database connection(file, SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS);
    // Merely closing would fold a leftover write-ahead log into a file that we have refused.
    SetCheckpointOnClose(connection, false);
    Verify(connection, file);
    SetCheckpointOnClose(connection, true);
    connection.exec("PRAGMA synchronous = FULL");
    return connection;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot use the database {}: {}", name.string(), error.what()));
}

}  // namespace

Database::Database(const fs::path& file) : connection(Open(file)) {}

}  // namespace clicker::service
