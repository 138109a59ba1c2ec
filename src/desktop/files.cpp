/*
 * Wraps a POSIX descriptor that closes itself and throws on errors, and builds whole-file reading
 * and durable replacement on it. A private file is written to a draft, synced, and then renamed
 * over the old one.
 */
#include "desktop/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace clicker {

// Close-on-exec keeps started programs from inheriting the descriptor, and with it the lock.
OpenFile::OpenFile(std::filesystem::path path, int flags)
    : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor < 0) {
        Fail();
    }
}

OpenFile::~OpenFile() {
    close(descriptor);
}

void OpenFile::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            Fail();
        }
        // One write may take only part: after 4 of 10 bytes, the loop goes on with the other 6.
        bytes.remove_prefix(written);
    }
}

void OpenFile::Sync() const {
    if (fsync(descriptor) != 0) {
        Fail();
    }
}

bool OpenFile::TryLock() const {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (errno != EWOULDBLOCK) {
        Fail();
    }
    return false;
}

void OpenFile::Fail() const {
    // Reads errno, so nothing may run between the failed call and this.
    throw std::system_error(errno, std::generic_category(), path.string());
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file gives an empty string; only one that cannot be opened gives nullopt.
    return std::move(bytes).str();
}

std::string ReadLine(const std::filesystem::path& path) {
    const std::string text = ReadFile(path).value_or("");
    return text.substr(0, text.find('\n'));
}

void WritePrivateFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = WithSuffix(path, ".new");
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    // Must come before the rename, or a crash could leave the final name on incomplete contents.
    file.Sync();
    RenameDurably(draft, path);
}

void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
    // Syncing the directory makes the rename itself durable. A bare file name has no parent path
    // until it is made absolute.
    OpenFile(std::filesystem::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

}  // namespace clicker
