// A real server in this process, on a database of the test's own.
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "client.h"
#include "service/server.h"
#include "support/temporary_directory.h"

namespace clicker::service {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that is empty or cannot be opened yields no bytes, so both give an empty string.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline auto FailsWith(const std::string& words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

inline void ExpectRefusal(const Answer& answer, int status) {
    EXPECT_EQ(answer.status, status);
    EXPECT_TRUE(answer.body.contains("error")) << answer.body;
}

class ServiceFixture : public testing::Test {
protected:
    ServiceFixture() { Restart(); }

    // On a restart, emplace destroys the running server before it builds the next, so the two
    // never compete for the database. The client is then replaced, because the new server may have
    // another port.
    void Restart() {
        server.emplace(ServerSettings{.database = database, .rewardKey = KEY}, log);
        client = Client(server->Port());
    }

    // Members are destroyed in reverse order, so the server stops before the directory holding its
    // database is removed.
    const TemporaryDirectory directory;
    const std::filesystem::path database = directory / "service.db";
    const Log log{LogLevel::Warning};
    std::optional<Server> server;
    Client client{0};
};

}  // namespace clicker::service
