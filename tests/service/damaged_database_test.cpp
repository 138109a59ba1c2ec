/*
 * Damages the service's database in many ways and checks that serving and granting either refuse
 * it, leaving its bytes alone, or still work. The fixture fills a database, stops the server and
 * keeps a copy of the file. Tests then put altered bytes in its place, or alter the file directly,
 * and try to start again. Because the server is stopped first, a test that needs it running must
 * call Restart.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <random>
#include <vector>

#include "service/grants.h"
#include "service_fixture.h"

namespace clicker::service {
namespace {

namespace fs = std::filesystem;

class DamagedDatabase : public ServiceFixture {
protected:
    // Adds 60 players, Bean1 to Bean60, with scores taken from the number in the name: Bean7 has
    // 700.
    DamagedDatabase() {
        // Real sign-ups are random, and the same seed should damage the same bytes.
        SQLite::Database(database, SQLite::OPEN_READWRITE)
            .exec(
                "WITH RECURSIVE numbers(n) AS (VALUES (1) UNION SELECT n + 1 FROM numbers WHERE n < 60) "
                "INSERT INTO players SELECT format('%064x', n), 'Bean' || n FROM numbers;"
                "INSERT INTO scores SELECT 'strength', user_id, 100 * substr(user_id, 5) FROM players");
        Grant(database, DEVICE, 100, "thanks");
        // Stopping comes before reading: while the server runs, recent changes may still be only
        // in the write-ahead log and not in this file.
        server.reset();
        sound = ReadFile(database);
    }

    void Replace(const std::string& bytes) {
        server.reset();
        // A log belonging to the previous bytes must not be applied to the new ones.
        fs::remove(database.string() + "-wal");
        WriteFile(database, bytes);
    }

    void ExpectRefusedAndKept(const std::string& reason) {
        const std::string before = ReadFile(database);
        EXPECT_THAT([&] { Restart(); }, FailsWith(reason));
        EXPECT_THAT([&] { Grant(database, DEVICE, 1); }, FailsWith(reason));
        // Compares inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(ReadFile(database) == before);
    }

    std::string sound;
    // The fixed seed gives each run of a test the same sequence of damage.
    std::mt19937 random{7};
};

TEST_F(DamagedDatabase, ATruncatedFileIsRefusedAndKept) {
    // Size 0 matters because SQLite alone would take an empty file for a new database. The random
    // sizes stay below the full length, so each round loses at least one byte.
    std::vector<size_t> sizes{0, 1, 100, 4096, sound.size() - 4096, sound.size() - 1};
    while (sizes.size() < 60) {
        sizes.push_back(random() % sound.size());
    }
    for (const size_t size : sizes) {
        SCOPED_TRACE(size);
        Replace(sound.substr(0, size));
        ExpectRefusedAndKept(database);
    }
}

// A flip in unused space, or one that turns a value into another valid one, cannot be seen.
TEST_F(DamagedDatabase, AFlippedBitIsRefusedAndKeptOrElseServed) {
    int refusals = 0;
    for (int round = 0; round < 300; ++round) {
        std::string flipped = sound;
        size_t at = 0;
        do {
            // Zero bytes are passed over, as they fill much of the unused space, where a flip
            // would show nothing.
            at = random() % sound.size();
        } while (sound[at] == 0);
        // Toggles one bit from 0 to 7: 0x42 with bit 0 becomes 0x43.
        flipped[at] = static_cast<char>(flipped[at] ^ 1 << random() % 8);
        SCOPED_TRACE(at);
        Replace(flipped);
        try {
            Restart();
        } catch (const std::runtime_error& error) {
            ++refusals;
            EXPECT_THAT(error.what(), testing::HasSubstr(database));
            EXPECT_TRUE(ReadFile(database) == flipped);
            continue;
        }
        // Damage that passes as valid data may cost one of the 60 rows its place in the list, but
        // no more.
        EXPECT_GE(client.Top().size(), 59);
        EXPECT_EQ(client.Claim().status, 200);
        EXPECT_EQ(client.Submit(client.SignUp(), 1), 204);
    }
    // Without any refusal the checks in the handler above would never have run.
    EXPECT_GT(refusals, 0);
}

TEST_F(DamagedDatabase, AForeignFileIsRefusedAndKept) {
    Replace(std::string(5000, 'x'));
    ExpectRefusedAndKept("not a database");

    // Another program's database as a crash leaves it, with changes still in its write-ahead log.
    const fs::path theirs = directory / "theirs.db";
    // Must stay open until the log has been read, because closing the last connection moves the
    // log into the database and deletes it.
    SQLite::Database foreign(theirs, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    foreign.exec("CREATE TABLE players (name); PRAGMA journal_mode = WAL; INSERT INTO players VALUES ('Ann')");
    const std::string theirLog = ReadFile(directory / "theirs.db-wal");
    Replace(ReadFile(theirs));
    // Comes after Replace, which removes the log lying beside the database.
    WriteFile(directory / "service.db-wal", theirLog);
    ExpectRefusedAndKept("not a database of this service");
    EXPECT_TRUE(ReadFile(directory / "service.db-wal") == theirLog);
}

TEST_F(DamagedDatabase, ALogLeftWithoutItsDatabaseIsNotReplayedIntoANewOne) {
    Restart();
    client.SignUp();
    // Read while the server still runs, since a clean stop would empty the log into the database.
    const std::string leftover = ReadFile(directory / "service.db-wal");
    server.reset();
    fs::remove(database);
    WriteFile(directory / "service.db-wal", leftover);

    ExpectRefusedAndKept("-wal");
}

TEST_F(DamagedDatabase, AlteredTablesAreRefusedAndKept) {
    // The file remains a valid SQLite database, so only a check of the tables themselves can
    // notice this.
    SQLite::Database(database, SQLite::OPEN_READWRITE).exec("ALTER TABLE scores RENAME value TO valve");
    ExpectRefusedAndKept("damaged");
}

}  // namespace
}  // namespace clicker::service
