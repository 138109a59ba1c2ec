/*
 * Checks that saved preferences survive a restart, a full disk, a crash and damage to the database
 * file. The fixtures work on real files in the test's directory, and their Load and Write build a
 * new SqliteStorage for each call, like a new run of the game. A load that finds the store sound
 * refreshes the last good copy; one that finds damage moves the file aside under a numbered name
 * and falls back on that copy, or on the defaults. The log is taken after each expected complaint,
 * so a later check for an empty log covers just what came since.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <random>

#include "desktop/sqlite_storage.h"
#include "helpers.h"

namespace clicker {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class Storage : public DeviceTest {
protected:
    SQLite::Database Open() const { return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}; }
    PreferenceValues Load() const { return SqliteStorage(file, log).Load(); }
    void Write(const PreferenceValues& values) const { SqliteStorage(file, log).Write(values); }

    const fs::path file = directory / "preferences.db";
};

TEST_F(Storage, ValuesComeBackAndLieInTheTableAsTheirOwnKind) {
    // The length is given because of the zero byte inside: 8 bytes of Cyrillic, 6 of punctuation,
    // then the zero and a byte that is not valid UTF-8.
    const std::string text("Босс'); --\0\xff", 16);
    SqliteStorage storage(file, log);
    Preferences first(storage, log);
    // Saved and then deleted, so this key must be missing from the table at the end.
    first.SetInt("Dropped", 1);
    first.Save();
    first.DeleteAll();
    first.SetInt("Coins", INT32_MIN);
    first.SetFloat("Volume", 1);
    // A column with a numeric type would turn this into 7.
    first.SetString("Digits", "007");
    first.SetString("Empty", "");
    first.SetString("Text", text);
    first.Save();

    const Preferences second(storage, log);
    EXPECT_EQ(second.GetInt("Coins"), INT32_MIN);
    EXPECT_EQ(second.GetFloat("Volume"), 1);
    EXPECT_EQ(second.GetString("Digits"), "007");
    // A stored empty string is a value, and the default must not replace it.
    EXPECT_EQ(second.GetString("Empty", "default"), "");
    EXPECT_EQ(second.GetString("Text"), text);
    EXPECT_EQ(Open().execAndGet("SELECT group_concat(key || ' ' || typeof(value), ', ') FROM preferences").getString(),
              "Coins integer, Digits text, Empty text, Text text, Volume real");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Storage, AValueOfTheWrongKindReadsAsTheDefaultAndIsNoDamage) {
    // SQLite would gladly convert these: '12' to the number 12, 1.5 to 1, and the blob x'3132' to
    // the text "12". The storage has to go by the stored type instead.
    Open().exec(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES ('text', '12'), ('real', 1.5), ('blob', x'3132'), ('null', NULL), ('int', 3)");
    SqliteStorage storage(file, log);
    const Preferences preferences(storage, log);

    for (const char* key : {"text", "real", "blob", "null"}) {
        EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    }
    for (const char* key : {"int", "real", "blob", "null"}) {
        EXPECT_EQ(preferences.GetString(key, "default"), "default") << key;
    }
    EXPECT_EQ(preferences.GetFloat("text", 7), 7);
    EXPECT_EQ(storage.RecoveryAtLoad(), Recovery::NotNeeded);
}

TEST_F(Storage, AFailedSaveIsLoggedAndTheNextOneWritesEverything) {
    // With no room to make the file; then with none for the journal; then with none for the store to grow.
    for (const rlim_t room : {0, 100, 40'000}) {
        SCOPED_TRACE(room);
        const PreferenceValues before = Load();
        const std::string key = std::to_string(room);
        // One byte longer than the room, so the value cannot fit. The key is new in each round, so
        // the value is never there already.
        const std::string text(room + 1, 'x');
        SqliteStorage storage(file, log);
        Preferences preferences(storage, log);
        preferences.SetString(key, text);
        {
            // The disk is full for this block alone; the save after it has room again.
            const FullDisk full(room);
            preferences.Save();
        }
        EXPECT_THAT(TakeLog(), AllOf(HasSubstr("[error]"), HasSubstr(file)));
        // The failed save must leave the store as it was, with no part of the new value.
        EXPECT_EQ(Load(), before);

        // Nothing is set again, so this passes only if the failed save left the change pending.
        preferences.Save();
        EXPECT_EQ(Preferences(storage, log).GetString(key), text);
        EXPECT_EQ(TakeLog(), "");
    }
}

// The file holds LATEST, and its last good copy EARLIER.
class UsedStorage : public Storage {
protected:
    // The byte in SQLite's file header that holds the write version. SQLite opens a file with a
    // version above 2 for reading only.
    static constexpr size_t WRITE_VERSION_OFFSET = 18;
    inline static const PreferenceValues EARLIER{{"Coins", 1}, {"Language", "ru"}, {"Volume", 0.5}};
    inline static const PreferenceValues LATEST{{"Coins", 20}, {"Language", "en"}, {"Volume", 0.25}};

    UsedStorage() {
        Write(EARLIER);
        // The load between the two writes puts EARLIER into the last good copy. Another one after
        // the second write would replace it with LATEST.
        Load();
        Write(LATEST);
        sound = ReadFile(file).value_or("");
        soundCopy = ReadFile(lastGood).value_or("");
    }

    // Starts on a file of these bytes. Whether or not they count as damage, saving has to work afterwards.
    Recovery StartOn(const std::string& bytes) {
        fs::remove(file);
        WriteFile(file, bytes);
        // Written anew each time, because the loads of an earlier call have moved the copy on to
        // LATEST.
        WriteFile(lastGood, soundCopy);
        SqliteStorage storage(file, log);
        const PreferenceValues loaded = storage.Load();
        if (storage.RecoveryAtLoad() != Recovery::NotNeeded) {
            // Earlier damaged files stay in the directory, so the number in the name goes up by
            // one with each recovery.
            const std::string aside = fmt::format("preferences.db.damaged-{}", ++damagedFiles);
            EXPECT_EQ(loaded, EARLIER);
            // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
            EXPECT_TRUE(ReadFile(directory / aside) == bytes);
            EXPECT_THAT(TakeLog(), AllOf(HasSubstr("[error] " + file.string() + " is damaged"), HasSubstr(aside)));
        }
        EXPECT_NO_THROW(storage.Write(LATEST));
        EXPECT_EQ(Load(), LATEST);
        return storage.RecoveryAtLoad();
    }

    std::string DatabaseMadeBy(const std::string& sql) const {
        // With the old store still there, creating a table of the same name would fail.
        fs::remove(file);
        // The temporary connection closes at the end of this statement, so the file is complete
        // when it is read.
        Open().exec(sql);
        return ReadFile(file).value_or("");
    }

    const fs::path lastGood = directory / "preferences.db.last-good";
    const fs::path firstAside = directory / "preferences.db.damaged-1";
    std::string sound;
    std::string soundCopy;
    int damagedFiles = 0;
    // The fixed seed makes a failing size or bit come up again in the next run.
    std::mt19937 random{7};
};

TEST_F(UsedStorage, ATruncatedFileIsKeptAndTheLastGoodCopyTakesOver) {
    // The edges first: SQLite's 100-byte header alone, nothing at all, which SQLite itself accepts
    // as an empty database, one byte, one page of 4096, and a page or a byte too few. The random
    // sizes that follow are below the full size too.
    std::vector<size_t> sizes{100, 0, 1, 4096, sound.size() - 4096, sound.size() - 1};
    while (sizes.size() < 25) {
        sizes.push_back(random() % sound.size());
    }
    for (const size_t size : sizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(StartOn(sound.substr(0, size)), Recovery::FromLastGoodCopy);
    }
    EXPECT_TRUE(ReadFile(firstAside) == sound.substr(0, 100)) << "a later damaged file took the first one's place";
}

// A flip in unused space, or one that turns a value into another valid one, cannot be seen.
TEST_F(UsedStorage, AFlippedBitIsRecoveredFromOrElseLeavesAWorkingStore) {
    for (int round = 0; round < 80; ++round) {
        size_t at = 0;
        // Zero bytes are passed over, as many of them are unused space where a flip changes
        // nothing.
        do {
            at = random() % sound.size();
        } while (sound[at] == 0);
        std::string flipped = sound;
        // The shift binds tighter than the xor, so this flips one bit of the byte, from 0 to 7.
        flipped[at] = static_cast<char>(flipped[at] ^ 1 << random() % 8);
        SCOPED_TRACE(at);
        StartOn(flipped);
    }
    // StartOn accepts a flip that goes unnoticed, so this makes sure that at least one was caught.
    EXPECT_GT(damagedFiles, 0);
}

TEST_F(UsedStorage, AForeignFileIsKeptAndTheLastGoodCopyTakesOver) {
    EXPECT_EQ(StartOn("coins = 20\n" + std::string(5000, '#')), Recovery::FromLastGoodCopy);
    // Sound databases all three, but the first two lack the table and the last has other columns
    // in it.
    for (const char* sql : {
             "CREATE TABLE notes(text); INSERT INTO notes VALUES ('milk')",
             "PRAGMA journal_mode = WAL; CREATE TABLE notes(text)",
             "CREATE TABLE preferences(name, setting)",
         }) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(StartOn(DatabaseMadeBy(sql)), Recovery::FromLastGoodCopy);
    }
}

TEST_F(UsedStorage, AnotherProgramsTableOfTheSameNameIsNotTakenForProgress) {
    // Both have the columns key and value. The first has one more, and the second declares a type
    // for its values, which would store numbers as text.
    for (const char* sql : {
             "CREATE TABLE preferences(key, value, user); INSERT INTO preferences VALUES ('theme', 'dark', 'Ann')",
             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT); INSERT INTO preferences VALUES ('a', 'b')",
         }) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(StartOn(DatabaseMadeBy(sql)), Recovery::FromLastGoodCopy);
    }
}

TEST_F(UsedStorage, AHeaderThatForbidsWritingIsDamage) {
    // Version 1 becomes 5: SQLite can still read every value, but no save would ever succeed, so
    // this counts as damage at load.
    sound[WRITE_VERSION_OFFSET] ^= 4;
    EXPECT_EQ(StartOn(sound), Recovery::FromLastGoodCopy);
}

TEST_F(UsedStorage, WithoutAGoodCopyTheDefaultsTakeOverAndBothFilesAreKept) {
    WriteFile(file, "damaged store");
    WriteFile(lastGood, "damaged copy");
    SqliteStorage storage(file, log);

    EXPECT_EQ(storage.Load(), PreferenceValues{});
    EXPECT_EQ(storage.RecoveryAtLoad(), Recovery::FromDefaults);
    EXPECT_THAT(TakeLog(), HasSubstr("starts from the defaults"));

    storage.Write(LATEST);
    EXPECT_EQ(Load(), LATEST);
    EXPECT_EQ(ReadFile(firstAside), "damaged store");
    // The copy gets a number of its own, next to its own name.
    EXPECT_EQ(ReadFile(WithSuffix(lastGood, ".damaged-1")), "damaged copy");
}

TEST_F(UsedStorage, AMissingFileIsRestoredFromTheCopyAndWithNeitherItIsAFirstStart) {
    fs::remove(file);
    SqliteStorage storage(file, log);
    EXPECT_EQ(storage.Load(), EARLIER);
    EXPECT_EQ(storage.RecoveryAtLoad(), Recovery::FromLastGoodCopy);
    EXPECT_THAT(TakeLog(), HasSubstr("[error] " + file.string() + " is missing"));
    // The log stays empty from here on, so the first load has put the file back and this one finds
    // it.
    EXPECT_EQ(Load(), EARLIER);

    fs::remove(file);
    fs::remove(lastGood);
    // With no copy either, nothing has been lost, and so nothing is logged.
    EXPECT_EQ(Load(), PreferenceValues{});
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(UsedStorage, AFileDamagedBetweenSavesIsKeptAndWrittenAnew) {
    std::string readOnly = sound;
    readOnly[WRITE_VERSION_OFFSET] ^= 4;
    // No load comes first here, so it is the save that has to notice the damage. It holds all the
    // values and can start a new file without the copy.
    for (const std::string& bytes : {std::string("damaged store"), sound.substr(0, 5000), readOnly,
                                     DatabaseMadeBy("CREATE TABLE preferences(name, setting)")}) {
        const std::string aside = fmt::format("preferences.db.damaged-{}", ++damagedFiles);
        SCOPED_TRACE(aside);
        WriteFile(file, bytes);
        Write(EARLIER);
        EXPECT_THAT(TakeLog(), AllOf(HasSubstr("[error] " + file.string() + " is damaged"), HasSubstr(aside)));
        EXPECT_TRUE(ReadFile(directory / aside) == bytes);
        EXPECT_EQ(Load(), EARLIER);

        Write(LATEST);
        EXPECT_EQ(Load(), LATEST);
        EXPECT_EQ(TakeLog(), "");
    }
}

TEST_F(UsedStorage, ALockedOrUnreadableFileIsNotDamaged) {
    {
        SQLite::Database other = Open();
        // Another program at work on the store. Both calls must fail and leave the file in place,
        // since moving it aside would take away good progress.
        other.exec("BEGIN EXCLUSIVE");
        EXPECT_THAT([&] { Load(); }, FailsWith("locked"));
        EXPECT_THAT([&] { Write(EARLIER); }, FailsWith("locked"));
    }
    EXPECT_EQ(Load(), LATEST);

    fs::remove(file);
    // A directory in the file's place cannot be read as a store, though nothing shows that the
    // progress is damaged. The load has to fail rather than fall back on the copy.
    fs::create_directory(file);
    EXPECT_THAT([&] { Load(); }, FailsWith("Cannot read the progress in " + file.string()));
    EXPECT_FALSE(fs::exists(firstAside));
}

TEST_F(UsedStorage, AFullDiskCostsNeitherADamagedFileNorTheLastGoodCopy) {
    // The disk stays full until Load has returned, as the limit is lifted at the end of the
    // lambda.
    const auto loadOnFullDisk = [this] {
        const FullDisk full;
        return Load();
    };
    // The store itself is sound, so a copy that cannot be refreshed costs a log entry and not the
    // progress.
    EXPECT_EQ(loadOnFullDisk(), LATEST);
    EXPECT_THAT(TakeLog(), HasSubstr("Cannot refresh"));

    WriteFile(file, "damaged store");
    // Recovery needs room for a new file. Without it the damaged one has to stay where it is.
    EXPECT_THAT(loadOnFullDisk, FailsWith("cannot be replaced"));
    {
        const FullDisk full;
        EXPECT_THAT([&] { Write(LATEST); }, FailsWith(file));
    }
    EXPECT_FALSE(fs::exists(firstAside));
    EXPECT_EQ(ReadFile(file), "damaged store");
    // With room again the load recovers EARLIER, so the copy outlived the failed refresh and both
    // failed replacements.
    EXPECT_EQ(Load(), EARLIER);
}

TEST_F(UsedStorage, ASaveThatWasCutShortIsRolledBack) {
    // The two files as a crash would leave them: the store half rewritten, and its journal beside it.
    const fs::path crashed = directory / "crashed.db";
    SQLite::Database database = Open();
    // A cache this small makes SQLite write changed pages to the file before the commit, which
    // never comes. Values of 100,000 bytes make sure that there are enough of them.
    database.exec("PRAGMA cache_size = 1; BEGIN; UPDATE preferences SET value = zeroblob(100000)");
    fs::copy_file(file, crashed);
    // SQLite finds a journal by the name of its database, so the copy needs the matching name. No
    // connection holds a lock on the copies, so the journal counts as left over from a crash.
    fs::copy_file(WithSuffix(file, "-journal"), WithSuffix(crashed, "-journal"));
    // If nothing had spilled into the file, there would be nothing to roll back and the test would
    // prove nothing.
    ASSERT_GT(fs::file_size(crashed), sound.size());

    // This store has no last good copy beside it, so LATEST can come from the rollback alone.
    EXPECT_EQ(SqliteStorage(crashed, log).Load(), LATEST);
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace clicker
