#include "platform/video_player.h"

namespace clicker {

void VideoPlayer::Play() {
    if (clip && !position) {
        clip->Rewind();
        position = Seconds{0};
    }
}

void VideoPlayer::OnAnimate() {
    if (!position || !clip || !targetTexture) {
        return;
    }
    clip->AdvanceTo(*position, *targetTexture);
    if (*position >= clip->Length()) {
        Stop();
    } else {
        *position += Seconds{Time().RealDelta()};
    }
}

}  // namespace clicker
