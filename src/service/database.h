// The service's SQLite file: made whole or not at all, checked before use, and shared between threads.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>
#include <mutex>

namespace clicker::service {

class Database {
public:
    // One thread's sole use of the database. It must outlive its statements and transactions.
    class Access {
    public:
        template <typename... Values>
        SQLite::Statement Prepare(const char* sql, const Values&... values) const {
            SQLite::Statement statement(connection, sql);
            if constexpr (sizeof...(values) > 0) {
                SQLite::bind(statement, values...);
            }
            return statement;
        }

        // Returns how many rows changed. Outside a transaction, the change is then on the disk.
        template <typename... Values>
        int Change(const char* sql, const Values&... values) const {
            return Prepare(sql, values...).exec();
        }

        // Shuts out other processes' writes from the start, so that what is read stays true until the commit.
        SQLite::Transaction Begin() const {
            return SQLite::Transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
        }

    private:
        friend Database;
        explicit Access(Database& database) : lock(database.mutex), connection(database.connection) {}

        std::scoped_lock<std::mutex> lock;
        SQLite::Database& connection;
    };

    // Makes the file if there is none. For a damaged or foreign one, throws std::runtime_error and writes nothing.
    explicit Database(const std::filesystem::path& file);

    Access Lock() { return Access(*this); }

private:
    std::mutex mutex;
    SQLite::Database connection;
};

}  // namespace clicker::service
