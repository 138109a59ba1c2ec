// Owns a file descriptor.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace clicker::service {

class Descriptor {
public:
    // Takes what a system call returned, so a failed call gives a descriptor that tests false.
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

    ~Descriptor() {
        if (*this) {
            close(number);
        }
    }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

// Reports the system call that has just failed, as "failure: reason".
[[noreturn]] inline void ThrowSystemError(const std::string& failure) {
    throw std::system_error(errno, std::generic_category(), failure);
}

}  // namespace clicker::service
