#include <thread>

#include "desktop/desktop_host.h"
#include "helpers.h"

namespace clicker {
namespace {

// The desktop's link opener is a script that notes its arguments.
class Links : public DeviceTest {
protected:
    Links() {
        WriteFile(directory / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.arguments\"\n");
        permissions(directory / "xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", directory.Path().c_str(), 1);
    }
    ~Links() override { setenv("PATH", oldPath.c_str(), 1); }

    // Set before the constructor's body runs, so it holds the PATH from before the change, which
    // the destructor restores.
    const std::string oldPath = std::getenv("PATH");
    DesktopHost host{"device", log};
};

TEST_F(Links, OnlyAWebAddressReachesTheOpenerAndNoShellReadsIt) {
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "example.org", "https://",
                             " https://example.org", "https://example.org\nfile:///"}) {
        EXPECT_FALSE(host.OpenLink(link)) << link;
        EXPECT_THAT(TakeLog(), testing::HasSubstr("is not an http or https address")) << link;
    }

    // A shell would expand or split this text, so finding it whole in the notes shows that none
    // read it.
    const std::string link = "https://example.org/?a=$(b)&c=`d`;'e";
    ASSERT_TRUE(host.OpenLink(link));
    // The opener may still be running when OpenLink returns, so wait for its first line.
    while (ReadLine(directory / "xdg-open.arguments").empty()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(ReadFile(directory / "xdg-open.arguments"), link + "\n");
}

}  // namespace
}  // namespace clicker
