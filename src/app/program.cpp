#include "app/program.h"

#include <malloc.h>

#include <csignal>
#include <cstdlib>

#include "platform/log.h"

namespace clicker {
namespace {

constexpr int LARGE_BLOCK_BYTES = 64 * 1024;

}  // namespace

int RunProgram(const std::function<void()>& body) {
    // A peer that hangs up, or a file that may grow no further, is a failed write and not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Rasters come and go by the megabyte, on several threads. Left to itself, the allocator would keep that memory.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_ARENA_MAX, 1);
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log(LogLevel::Error).Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace clicker
