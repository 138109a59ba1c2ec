/*
 * Keeps the device id and the sign-in tokens as files of one word each. Both go through the same
 * two helpers: a word that is unfit loads as empty, and a save that fails is logged and not
 * thrown, so the value still serves until the program ends.
 */
#include "desktop/secret_files.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>

namespace clicker {
namespace {

constexpr size_t MAX_WORD_LENGTH = 512;

using Digest = std::array<unsigned char, 16>;

void StartSodium() {
    // Repeated calls are harmless: libsodium returns 1 when it is already started, and only a
    // negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("Cannot start libsodium");
    }
}

std::string Hex(const Digest& bytes) {
    // Two digits a byte, with a leading zero, so 10 gives "0a" and 16 bytes always give 32
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string RandomHex() {
    StartSodium();
    Digest bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string HashHex(std::string_view text) {
    StartSodium();
    Digest hash{};
    // Without a key the hash depends on the text alone, so an issuer finds the same file at every
    // start. Hex digits also suit a file name whatever the issuer contains.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string LoadWord(const std::filesystem::path& path) {
    std::string word = ReadLine(path);
    return IsPlainWord(word) ? word : "";
}

void SaveWord(const std::filesystem::path& path, const std::string& word, const Log& log) {
    try {
        // It may be readable again at the next start, and what it holds cannot be made anew.
        if (exists(path) && !ReadFile(path)) {
            throw std::runtime_error(path.string() + " is there but cannot be read");
        }
        WritePrivateFile(path, word + "\n");
    } catch (const std::runtime_error& failure) {
        // Names the file but not the word, which must stay out of the log.
        log.Error("{} could not be saved, and holds for this run only: {}", path.filename().string(), failure.what());
    }
}

}  // namespace

bool IsPlainWord(std::string_view text) {
    // Shuts out spaces, line breaks and control characters, and bytes beyond ASCII whether char is
    // signed or not.
    const auto isVisible = [](char character) { return character > ' ' && character <= '~'; };
    return !text.empty() && text.size() <= MAX_WORD_LENGTH && std::ranges::all_of(text, isVisible);
}

std::string LoadOrMakeDeviceId(const DataDirectory& directory, const Log& log) {
    const std::filesystem::path path = directory / "device-id";
    std::string id = LoadWord(path);
    // An unfit id counts as none and is replaced by a new one.
    if (id.empty()) {
        id = RandomHex();
        SaveWord(path, id, log);
    }
    return id;
}

TokenFile::TokenFile(const DataDirectory& directory, std::string_view issuer, const Log& log)
    : path(directory / ("token-" + HashHex(issuer))), log(log) {}

std::string TokenFile::Load() const {
    return LoadWord(path);
}

void TokenFile::Save(const std::string& token) const {
    SaveWord(path, token, log);
}

}  // namespace clicker
