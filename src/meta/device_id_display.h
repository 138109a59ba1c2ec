// Shows the identifier that rewards are granted to, and copies it on request.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace clicker {

class DeviceIdDisplay final : public Component {
public:
    struct Settings {
        Ref<TextLabel> deviceIdText;
        Ref<Button> copyButton;
    };

    explicit DeviceIdDisplay(Settings settings)
        : deviceIdText(std::move(settings.deviceIdText)), copyButton(std::move(settings.copyButton)) {}

    Event<> onCopied;

private:
    void Start() override;

    void CopyDeviceIdToClipboard();

    Ref<TextLabel> deviceIdText;
    Ref<Button> copyButton;
    std::string deviceId;
};

}  // namespace clicker
