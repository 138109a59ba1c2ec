// The clipboard and the browser of the desktop.
#pragma once

#include "platform/devices/host.h"
#include "platform/log.h"

namespace clicker {

class DesktopHost final : public Host {
public:
    DesktopHost(std::string deviceId, const Log& log) : deviceId(std::move(deviceId)), log(log) {}

    std::string DeviceId() override { return deviceId; }
    // Needs an open window.
    bool CopyToClipboard(const std::string& text) override;
    bool OpenLink(const std::string& url) override;

private:
    std::string deviceId;
    const Log& log;
};

}  // namespace clicker
