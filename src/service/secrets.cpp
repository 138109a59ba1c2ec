/*
 * Makes random keys, hashes secrets and compares them with libsodium. Each public function gets
 * the library started first, so callers need no set-up of their own.
 */
#include "service/secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace clicker::service {
namespace {

void StartSodium() {
    // A static local is initialised once, even when several threads arrive together. sodium_init
    // gives 1 if the library was already started, which counts as success.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw std::runtime_error("Cannot start the cryptography library");
    }
}

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string hex(2 * bytes.size(), '0');
    // The extra byte is for the terminator, which the string holds past its digits.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

std::string RandomKey() {
    StartSodium();
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

// Each value below the limit is equally likely, which a plain remainder would not ensure.
uint32_t RandomBelow(uint32_t limit) {
    StartSodium();
    return randombytes_uniform(limit);
}

std::string HashOf(std::string_view secret) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return ToHex(hash);
}

bool SameSecret(std::string_view first, std::string_view second) {
    // Hashes are of one length, whatever the secrets are.
    const std::string firstHash = HashOf(first);
    const std::string secondHash = HashOf(second);
    return sodium_memcmp(firstHash.data(), secondHash.data(), firstHash.size()) == 0;
}

}  // namespace clicker::service
