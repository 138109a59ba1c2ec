// Small files, read and written whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace clicker {

// An open file or directory. Every operation throws a std::system_error that names it.
class OpenFile {
public:
    // A file that this creates is readable by the user alone.
    OpenFile(std::filesystem::path path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void Write(std::string_view bytes) const;
    void Sync() const;
    // Returns false if another process holds the lock. It ends with this object, or with the process.
    bool TryLock() const;

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    int descriptor;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The first line of the file; empty if there is none.
std::string ReadLine(const std::filesystem::path& path);

// Durable, and all or nothing.
void WritePrivateFile(const std::filesystem::path& path, std::string_view bytes);
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix);

}  // namespace clicker
