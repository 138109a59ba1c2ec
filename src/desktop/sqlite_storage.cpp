/*
 * Keeps the preferences in a one-table SQLite file, with a last good copy beside it. Load checks
 * and reads the store, then renews the copy; a missing or damaged store is replaced from the copy,
 * or with no values if the copy is damaged or gone too. Write replaces all rows in one
 * transaction, or builds a new file if there is no sound one. New files are drafts renamed into
 * place, so a half-written one never bears the store's name. A lock or failed read throws and
 * replaces nothing.
 */
#include "desktop/sqlite_storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <unistd.h>

#include "desktop/files.h"
#include "platform/database_path.h"

namespace clicker {
namespace {

namespace fs = std::filesystem;

// How long to wait for another connection's lock. After that SQLite reports busy, which does not
// count as damage.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 250;
constexpr auto JOURNAL_SUFFIX = "-journal";

// Damage lies in the file's content. Anything else, such as a lock or a failed read, may be gone at the next try.
bool IsDamage(const SQLite::Exception& failure) {
    // SQLITE_ERROR is among them because a query on a missing table or column fails with it.
    const int code = failure.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_TOOBIG;
}

PreferenceValue ValueOf(const SQLite::Column& column) {
    if (column.isInteger()) {
        return int64_t{column.getInt64()};
    }
    if (column.isFloat()) {
        return column.getDouble();
    }
    // A null comes back as the empty value, and so does a blob, which WriteValues never stores.
    return column.isText() ? PreferenceValue{column.getString()} : PreferenceValue{};
}

void CheckSound(SQLite::Database& database) {
    // The 1 stops the check at the first problem, which then becomes the message.
    if (const std::string verdict = database.execAndGet("PRAGMA integrity_check(1)").getString(); verdict != "ok") {
        // Thrown with this code so that IsDamage sends it the same way as damage found by SQLite.
        throw SQLite::Exception(verdict, SQLITE_CORRUPT);
    }
    // Another table of this name may read well enough, and then refuse or alter what is saved.
    constexpr auto COLUMNS =
        "SELECT lower(group_concat(name || ':' || type || ':' || pk)) FROM pragma_table_info('preferences')";
    // What the CREATE TABLE in WriteValues yields: key is text and the primary key, value has no
    // type. Without the table there are no rows to join, and that does not match either.
    if (database.execAndGet(COLUMNS).getString() != "key:text:1,value::0") {
        throw SQLite::Exception("it does not hold this game's table", SQLITE_CORRUPT);
    }
    // The database is read-only although the file's permissions allow writing, so the cause is in
    // its content. Where the permissions forbid it, this is not damage and passes.
    if (sqlite3_db_readonly(database.getHandle(), "main") == 1 && access(database.getFilename().c_str(), W_OK) == 0) {
        throw SQLite::Exception("its header forbids writing", SQLITE_CORRUPT);
    }
}

SQLite::Database OpenChecked(const fs::path& file) {
    // Writable even for reading, so that a save that was cut short is rolled back.
    SQLite::Database database(DatabasePath(file), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MILLISECONDS);
    CheckSound(database);
    return database;
}

PreferenceValues ReadValues(const fs::path& file) {
    const SQLite::Database database = OpenChecked(file);
    PreferenceValues values;
    for (SQLite::Statement rows(database, "SELECT key, value FROM preferences"); rows.executeStep();) {
        values[rows.getColumn(0).getString()] = ValueOf(rows.getColumn(1));
    }
    return values;
}

void WriteValues(SQLite::Database& database, const PreferenceValues& values) {
    // Rolls back unless commit is reached, so a failure between the DELETE and the last INSERT
    // leaves the old rows.
    SQLite::Transaction transaction(database);
    database.exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value); DELETE FROM preferences");
    SQLite::Statement insert(database, "INSERT INTO preferences VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        // SQLite refuses new bindings on a statement that has run and not been reset.
        insert.reset();
        insert.bind(1, key);
        std::visit(
            [&insert]<typename T>(const T& held) {
                if constexpr (std::is_same_v<T, std::monostate>) {
                    // Binding no value stores a null, which ValueOf reads back as the empty value.
                    insert.bind(2);
                } else {
                    insert.bind(2, held);
                }
            },
            value);
        insert.exec();
    }
    transaction.commit();
}

// A whole new store beside the file, ready to be renamed over it.
fs::path WriteDraft(const fs::path& file, const PreferenceValues& values) {
    fs::path draft = WithSuffix(file, ".new");
    // An interrupted run may have left a draft behind.
    fs::remove(draft);
    SQLite::Database database(DatabasePath(draft), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Keeps the draft from having a journal file of its own. A draft cut short is thrown away, so
    // it needs none.
    database.exec("PRAGMA journal_mode = MEMORY");
    WriteValues(database, values);
    // The database closes on return, before the caller renames the file.
    return draft;
}

void Install(const fs::path& draft, const fs::path& file) {
    // A journal of the old file would be played back into the new one.
    fs::remove(WithSuffix(file, JOURNAL_SUFFIX));
    RenameDurably(draft, file);
}

fs::path KeepAside(const fs::path& file) {
    fs::path aside;
    int number = 0;
    do {
        // Counts up to the first free name: with .damaged-1 taken, it uses .damaged-2, so no
        // earlier file is overwritten.
        aside = WithSuffix(file, fmt::format(".damaged-{}", ++number));
    } while (fs::exists(aside));
    // By a second name where possible: if the store were missing even briefly, a crash could look like a first start.
    std::error_code cannotLink;
    fs::create_hard_link(file, aside, cannotLink);
    if (cannotLink) {
        fs::rename(file, aside);
    }
    return aside;
}

// Puts a new store in the place of a damaged or missing one. Returns what was done, in words for the log.
std::string Replace(const fs::path& file, const PreferenceValues& values) {
    // The draft comes first: if it cannot be written, for want of space say, the old file has not
    // been touched.
    const fs::path draft = WriteDraft(file, values);
    std::string outcome = "written anew";
    if (fs::exists(file)) {
        outcome = fmt::format("moved aside as {} and written anew", KeepAside(file).filename().string());
    }
    Install(draft, file);
    return outcome;
}

void Overwrite(const fs::path& file, const PreferenceValues& values) {
    SQLite::Database database = OpenChecked(file);
    // Also syncs the directory once the journal is deleted, so that a finished save outlasts a
    // power cut.
    database.exec("PRAGMA synchronous = EXTRA");
    WriteValues(database, values);
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path file, const Log& log)
    : file(std::move(file)), lastGoodCopy(WithSuffix(this->file, ".last-good")), log(log) {}

PreferenceValues SqliteStorage::Load() {
    if (!fs::exists(file)) {
        // With neither file this is a first start: it returns no values and writes nothing.
        return fs::exists(lastGoodCopy) ? Recover("missing") : PreferenceValues{};
    }
    try {
        PreferenceValues values = ReadValues(file);
        // Only values from a store that passed the checks get here, so a damaged one cannot spoil
        // the copy.
        RefreshLastGoodCopy(values);
        return values;
    } catch (const SQLite::Exception& failure) {
        if (!IsDamage(failure)) {
            // The store is left as it is, since its content may be sound and readable at the next
            // start.
            throw std::runtime_error(fmt::format("Cannot read the progress in {}: {}", file.string(), failure.what()));
        }
        return Recover(fmt::format("damaged ({})", failure.what()));
    }
}

void SqliteStorage::Write(const PreferenceValues& values) try {
    if (!fs::exists(file)) {
        Install(WriteDraft(file, values), file);
        return;
    }
    try {
        Overwrite(file, values);
    } catch (const SQLite::Exception& failure) {
        if (!IsDamage(failure)) {
            throw;
        }
        // Nothing is lost here because the values to be saved are the complete set, not a change
        // to the old one.
        const std::string outcome = Replace(file, values);
        log.Error("{} is damaged ({}). It was {}, and no progress is lost", file.string(), failure.what(), outcome);
    }
} catch (const SQLite::Exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
}

void SqliteStorage::RefreshLastGoodCopy(const PreferenceValues& values) const {
    try {
        Install(WriteDraft(lastGoodCopy, values), lastGoodCopy);
    } catch (const std::runtime_error& failure) {
        // Only a warning, since the store itself has been read and Load can still return its
        // values.
        log.Warning("Cannot refresh {}: {}", lastGoodCopy.string(), failure.what());
    }
}

std::optional<PreferenceValues> SqliteStorage::ReadLastGoodCopy() const {
    if (!fs::exists(lastGoodCopy)) {
        return std::nullopt;
    }
    try {
        return ReadValues(lastGoodCopy);
    } catch (const SQLite::Exception& failure) {
        if (!IsDamage(failure)) {
            // Passed on, so that a copy which is merely locked is not taken for lost and the game
            // does not start from the defaults.
            throw;
        }
        log.Error("{} is damaged too ({}) and is kept as {}", lastGoodCopy.string(), failure.what(),
                  KeepAside(lastGoodCopy).filename().string());
        return std::nullopt;
    }
}

PreferenceValues SqliteStorage::Recover(const std::string& fault) {
    try {
        const std::optional<PreferenceValues> copy = ReadLastGoodCopy();
        PreferenceValues values = copy.value_or(PreferenceValues{});
        const std::string outcome = Replace(file, values);
        // Set only once the new store is in place; if Replace throws, it keeps its former value.
        recovery = copy ? Recovery::FromLastGoodCopy : Recovery::FromDefaults;
        log.Error("{} is {}. It was {}, and the game starts from {}", file.string(), fault, outcome,
                  copy ? "the last good copy" : "the defaults");
        return values;
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(
            fmt::format("{} is {} and cannot be replaced: {}", file.string(), fault, failure.what()));
    }
}

}  // namespace clicker
