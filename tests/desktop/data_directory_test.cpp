/*
 * Checks the player's directory and the secrets kept in it, the device identifier and the service
 * token. A DataDirectory holds its directory for as long as it lives, and the identifier and token
 * are read and written through it. The failures are real ones from the file system: a file in the
 * way, a socket, a limit on file size.
 */
#include <sys/stat.h>

#include "desktop/secret_files.h"
#include "helpers.h"

namespace clicker {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

using PlayerFiles = DeviceTest;

TEST_F(PlayerFiles, OneGameAtATimeHoldsADirectoryUnderWhateverName) {
    const fs::path path = directory / "not/yet/made";
    {
        const DataDirectory first(path);
        // The link leads to the directory already held, so the hold must go by the directory and
        // not by the path's spelling.
        fs::create_directory_symlink(path, directory / "alias");
        EXPECT_THAT([&] { DataDirectory{path}; }, FailsWith("already running on " + path.string()));
        EXPECT_THAT([&] { DataDirectory{directory / "alias"}; }, FailsWith("already running"));
        EXPECT_NO_THROW(DataDirectory{directory / "another"});
    }
    // The first holder is gone at the end of the block, and its directory can be taken again.
    EXPECT_NO_THROW(DataDirectory{path});
}

TEST_F(PlayerFiles, ADirectoryThatCannotBeMadeIsNamed) {
    WriteFile(directory / "file", "");
    EXPECT_THAT([&] { DataDirectory{directory / "file/below"}; }, FailsWith(directory / "file/below"));
}

TEST_F(PlayerFiles, TheDeviceIdIsRandomAndThenStable) {
    const DataDirectory data(directory.Path());
    const std::string id = LoadOrMakeDeviceId(data, log);

    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(LoadOrMakeDeviceId(data, log), id);
    EXPECT_NE(LoadOrMakeDeviceId(DataDirectory(directory / "another"), log), id);
}

TEST_F(PlayerFiles, SecretsAreForTheUserAloneWhateverTheUmask) {
    const DataDirectory data(directory.Path());
    // With no mask, a file has exactly the permissions it was made with. The mask belongs to the
    // whole process, so it is put back before anything is checked.
    const mode_t oldMask = umask(0);
    LoadOrMakeDeviceId(data, log);
    TokenFile(data, "https://example.org", log).Save("secret");
    umask(oldMask);

    std::vector<fs::perms> modes;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory.Path())) {
        modes.push_back(entry.status().permissions());
    }
    // Exactly two entries, the identifier and the token, so a leftover temporary file would fail
    // this too.
    EXPECT_EQ(modes, std::vector(2, fs::perms{0600}));
}

TEST_F(PlayerFiles, AGarbledDeviceIdIsReplacedOnce) {
    const DataDirectory data(directory.Path());
    for (const std::string& garbled : {std::string(), std::string("a\rb"), std::string(9000, 'x')}) {
        WriteFile(data / "device-id", garbled);
        const std::string id = LoadOrMakeDeviceId(data, log);
        EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
        // The second load shows that the new identifier was stored, not just returned.
        EXPECT_EQ(LoadOrMakeDeviceId(data, log), id);
    }
}

TEST_F(PlayerFiles, ADeviceIdThatCannotBeReadIsNotReplaced) {
    const DataDirectory data(directory.Path());
    // Not even root can open a socket as a file.
    ASSERT_EQ(mknod((data / "device-id").c_str(), S_IFSOCK | S_IRUSR, 0), 0);

    // The game still gets an identifier to go on with, but the unreadable entry stays as it was.
    EXPECT_NE(LoadOrMakeDeviceId(data, log), "");
    EXPECT_TRUE(fs::is_socket(data / "device-id"));
    EXPECT_THAT(TakeLog(), HasSubstr("[error] device-id"));
}

TEST_F(PlayerFiles, ATokenThatCannotBeSavedLeavesTheOldOneAndStaysOutOfTheLog) {
    const TokenFile file(DataDirectory(directory.Path()), "https://example.org", log);
    file.Save("old-secret");
    {
        // Three bytes fit and the ten of "new-secret" do not, so the save fails part of the way.
        // The old token survives only if it is not overwritten in place.
        const FullDisk full(3);
        file.Save("new-secret");
    }
    EXPECT_EQ(file.Load(), "old-secret");
    // Both tokens contain "secret", so this one word covers the old and the new.
    EXPECT_THAT(TakeLog(), testing::AllOf(HasSubstr("could not be saved"), testing::Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace clicker
