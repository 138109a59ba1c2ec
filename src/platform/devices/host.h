// Small services of the system that the game runs on.
#pragma once

#include <string>

namespace clicker {

class Host {
public:
    virtual ~Host() = default;

    // The same at every start, and after a reset of progress.
    virtual std::string DeviceId() = 0;
    // Logs an error and returns false if it cannot.
    virtual bool CopyToClipboard(const std::string& text) = 0;
    // Opens an http or https address in the browser. Logs an error and returns false if it does not.
    virtual bool OpenLink(const std::string& url) = 0;
};

}  // namespace clicker
