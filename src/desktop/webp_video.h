// An animated WebP as a video clip, decoded one frame at a time.
#pragma once

#include <webp/demux.h>

#include "desktop/assets.h"
#include "desktop/owned.h"
#include "platform/devices/video.h"

namespace clicker {

class WebpVideo final : public VideoClip {
public:
    WebpVideo(const Assets& assets, const std::string& name);

    Seconds Length() const override { return length; }
    void Rewind() override;
    void AdvanceTo(Seconds position, RenderTexture& target) override;

private:
    using Decoder = Owned<WebPAnimDecoder, WebPAnimDecoderDelete>;

    Decoder OpenDecoder() const;

    std::filesystem::path file;
    std::string bytes;  // The decoder reads them in place.
    Decoder decoder;    // Only during playback, since it holds two whole frames.
    WebPAnimInfo info{};
    std::chrono::milliseconds length{0};
    std::chrono::milliseconds decodedUntil{0};
};

}  // namespace clicker
