/*
 * Advances the clip by real time while a position is set, and rewinds it when stopped or at its
 * end.
 */
#include "platform/video_player.h"

namespace clicker {

void VideoPlayer::Play() {
    if (clip && !position) {
        position = Seconds{0};
    }
}

void VideoPlayer::Stop() {
    if (clip && position) {
        clip->Rewind();
    }
    position.reset();
}

void VideoPlayer::OnAnimate() {
    if (!position || !clip || !targetTexture) {
        return;
    }
    // Rendering before advancing shows the clip's start first.
    clip->AdvanceTo(*position, *targetTexture);
    if (*position >= clip->Length()) {
        Stop();
    } else {
        *position += Seconds{Time().RealDelta()};
    }
}

}  // namespace clicker
