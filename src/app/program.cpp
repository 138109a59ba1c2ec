#include "app/program.h"

#include <csignal>
#include <cstdlib>

#include "platform/log.h"

namespace clicker {

int RunProgram(const std::function<void()>& body) {
    // A peer that hangs up, or a file that may grow no further, is a failed write and not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log(LogLevel::Error).Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace clicker
