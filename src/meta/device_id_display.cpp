/*
 * Reads the device identifier once at start, shows it in the label and sends that same string to
 * the clipboard on a click. Label and button are tested separately, so either works without the
 * other.
 */
#include "meta/device_id_display.h"

namespace clicker {

void DeviceIdDisplay::Start() {
    deviceId = Device().host.DeviceId();
    if (deviceIdText) {
        deviceIdText->text = deviceId;
    } else {
        Logger().Error("DeviceIdDisplay: deviceIdText не назначен!");
    }
    if (copyButton) {
        copyButton->onClick.Add(*this, &DeviceIdDisplay::CopyDeviceIdToClipboard);
    } else {
        Logger().Error("DeviceIdDisplay: copyButton не назначен!");
    }
}

void DeviceIdDisplay::CopyDeviceIdToClipboard() {
    if (Device().host.CopyToClipboard(deviceId)) {
        Logger().Info("Device ID скопирован в буфер обмена!");
        onCopied.Raise();
    }
}

}  // namespace clicker
