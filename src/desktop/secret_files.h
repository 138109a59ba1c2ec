// The files in the data directory that only the user may read, and that a reset of progress leaves alone.
#pragma once

#include "desktop/data_directory.h"
#include "platform/log.h"

namespace clicker {

// Random, and made at the first start.
std::string LoadOrMakeDeviceId(const DataDirectory& directory, const Log& log);

// The sign-in token that one service issued. Each service has a file of its own, so none ever sees another's.
class TokenFile {
public:
    TokenFile(const DataDirectory& directory, std::string_view issuer, const Log& log);

    // Empty if there is none.
    std::string Load() const;
    void Save(const std::string& token) const;

private:
    std::filesystem::path path;
    const Log& log;
};

// Whether the text is fit to stand in a header or on a label: short, and all of visible ASCII.
bool IsPlainWord(std::string_view text);

}  // namespace clicker
