/*
 * Plays an animated WebP forwards from bytes held in memory. The constructor opens a decoder
 * briefly to learn the canvas size and total length; playback opens another at the first
 * AdvanceTo. Going back to an earlier position takes a Rewind, which drops that decoder.
 */
#include "desktop/webp_video.h"

namespace clicker {
namespace {

std::chrono::milliseconds LengthOf(const WebPDemuxer* demuxer) {
    std::chrono::milliseconds length{0};
    WebPIterator frame;
    // Frame numbers start at 1.
    for (int found = WebPDemuxGetFrame(demuxer, 1, &frame); found != 0; found = WebPDemuxNextFrame(&frame)) {
        length += std::chrono::milliseconds{frame.duration};
    }
    WebPDemuxReleaseIterator(&frame);
    return length;
}

}  // namespace

WebpVideo::WebpVideo(const Assets& assets, const std::string& name)
    : file(assets.PathOf(name)), bytes(assets.Read(name)) {
    const Decoder probe = OpenDecoder();
    WebPAnimDecoderGetInfo(probe.get(), &info);
    length = LengthOf(WebPAnimDecoderGetDemuxer(probe.get()));
}

WebpVideo::Decoder WebpVideo::OpenDecoder() const {
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    Decoder opened(WebPAnimDecoderNew(&data, nullptr));
    if (!opened) {
        throw AssetError(file, "it is not an animated WebP");
    }
    return opened;
}

void WebpVideo::Rewind() {
    decoder = nullptr;
    decodedUntil = {};
}

void WebpVideo::AdvanceTo(Seconds position, RenderTexture& target) {
    if (!decoder) {
        decoder = OpenDecoder();
    }
    uint8_t* pixels = nullptr;
    // Every frame on the way is decoded, since later ones may build on it. With frames ending at
    // 40 and 80 ms, position 50 decodes both and shows the second.
    while (decodedUntil <= position && WebPAnimDecoderHasMoreFrames(decoder.get()) != 0) {
        int frameEnd = 0;
        if (WebPAnimDecoderGetNext(decoder.get(), &pixels, &frameEnd) == 0) {
            throw AssetError(file, "a frame is damaged");
        }
        decodedUntil = std::chrono::milliseconds{frameEnd};
    }
    // Null means that no new frame was due, so the target keeps its picture.
    if (pixels != nullptr) {
        target.Fill(static_cast<int>(info.canvas_width), {pixels, size_t{4} * info.canvas_width * info.canvas_height});
    }
}

}  // namespace clicker
