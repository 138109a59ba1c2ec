// What the tests of the real devices share: a log to read back, files, and a disk that is full.
#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <mutex>
#include <utility>

#include "desktop/files.h"
#include "platform/log.h"
#include "support/temporary_directory.h"

namespace clicker {

class DeviceTest : public testing::Test {
protected:
    // The lines since the last call, each starting with "[error]" if it is one.
    std::string TakeLog() {
        const std::scoped_lock lock(logMutex);
        return std::exchange(logged, {});
    }

    const TemporaryDirectory directory;
    const Log log{LogLevel::Info, [this](LogLevel level, const std::string& line) {
                      const std::scoped_lock lock(logMutex);
                      logged += (level == LogLevel::Error ? "[error] " : "") + line + "\n";
                  }};

private:
    std::mutex logMutex;
    std::string logged;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline auto FailsWith(const std::string& words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

// While it lives, this process writes no file past the given size. Unlike permissions, that holds for root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t fileBytes = 0) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit{fileBytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t oldHandler;
    rlimit oldLimit{};
};

}  // namespace clicker
