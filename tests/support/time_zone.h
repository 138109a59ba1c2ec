// Puts the process in another time zone for the length of a scope.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace clicker {

class ScopedTimeZone {
public:
    // Summer time runs from 01:00 UTC on 29 March to 01:00 UTC on 25 October in 2026.
    static constexpr auto CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ScopedTimeZone(const char* rule) {
        if (const char* current = std::getenv("TZ")) {
            previous = current;
        }
        setenv("TZ", rule, 1);
        tzset();
    }

    ~ScopedTimeZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

}  // namespace clicker
