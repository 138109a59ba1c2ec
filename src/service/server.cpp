#include "service/server.h"

#include <fcntl.h>
#include <sys/file.h>

#include <stdexcept>
#include <utility>

#include "service/database.h"
#include "service/descriptor.h"
#include "service/listener.h"
#include "service/router.h"
#include "service/routes.h"

namespace clicker::service {
namespace {

// A second server would rank only the scores that it took itself. The lock is on a file of its own, because closing
// any descriptor of the database would release SQLite's locks on it.
Descriptor LockOutOtherServers(const std::filesystem::path& database) {
    const std::string failure = "Cannot use the database " + database.string();
    const std::string lockFile = std::filesystem::weakly_canonical(database).string() + ".lock";
    Descriptor lock(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (lock && flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) {
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        throw std::runtime_error(failure + ": it is already being served");
    }
    ThrowSystemError(failure);
}

}  // namespace

// Each member stands on those before it.
struct Server::Running {
    Running(ServerSettings settings, const Log& log)
        : lock(LockOutOtherServers(settings.database)),
          database(settings.database),
          router(log),
          routes(router, database, std::move(settings.rewardKey)),
          listener(settings.host, settings.port, [this](Connection& connection) { router.Answer(connection); }) {}

    Descriptor lock;
    Database database;
    Router router;
    Routes routes;
    Listener listener;
};

Server::Server(ServerSettings settings, const Log& log) {
    if (settings.rewardKey.empty()) {
        throw std::runtime_error("The service needs a reward key");
    }
    if (!settings.database.has_filename()) {
        throw std::runtime_error("The service needs the name of a database file");
    }
    running = std::make_unique<Running>(std::move(settings), log);
}

Server::~Server() = default;

int Server::Port() const {
    return running->listener.Port();
}

}  // namespace clicker::service
