/*
 * Checks the mixer through the Audio interface, on SDL drivers that need no sound card. Most tests
 * open the dummy driver and ask which voices are playing. IsHeard opens the disk driver instead
 * and looks at the bytes that come out. One test adds up the samples of the sound files
 * themselves, without a mixer.
 */
#include <cstring>
#include <thread>

#include "desktop/mixer_audio.h"
#include "helpers.h"

namespace clicker {
namespace {

using namespace std::chrono_literals;

const SoundClip MUSIC{"music/01.ogg", true};
const SoundClip EFFECT{"sounds/victory.wav"};

class Mixer : public DeviceTest {
protected:
    // SDL reads the driver's name from the environment when audio is opened, so it has to be set
    // before OpenAudio.
    std::unique_ptr<Audio> Open(const char* driver = "dummy") const {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return OpenAudio(assets, log);
    }

    // Whether the mixer puts out anything but silence for the clip's first second.
    bool IsHeard(const SoundClip& clip, float volume) const {
        constexpr uintmax_t BYTES_PER_SECOND = uintmax_t{44100} * 4;
        const std::filesystem::path output = directory / "output.raw";
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // A short delay between writes lets the file grow faster than the sound would play.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        const std::unique_ptr<Audio> audio = Open("disk");
        audio->SetVolume(volume);
        audio->Play(clip);
        // Counts from the size after Play, since silence may have been written between opening and
        // playing. The wait ends once 176400 more bytes are there.
        for (const uintmax_t end = file_size(output) + BYTES_PER_SECOND; file_size(output) < end;) {
            std::this_thread::sleep_for(1ms);
        }
        return ReadFile(output).value_or("").find_first_not_of('\0') != std::string::npos;
    }

    // Not const, because the test of a malformed clip points it at its own directory.
    Assets assets = Assets::OfThisProgram();
};

TEST_F(Mixer, EveryTrackAndSoundPlays) {
    const std::unique_ptr<Audio> audio = Open();
    for (int boss = 1; boss <= 33; ++boss) {
        EXPECT_TRUE(audio->IsPlaying(audio->Play({fmt::format("music/{:02}.ogg", boss), true}))) << boss;
    }
    // Effects are only required to start: a short one could end before it was asked about.
    for (const char* name : {"click", "fart", "purchase", "timer_warning", "victory"}) {
        EXPECT_NO_THROW(audio->Play({fmt::format("sounds/{}.wav", name)}));
    }
}

// A second music takes the place of the first, and a new effect may take that of the stopped one.
// Stopping voices that are already gone must leave both newcomers playing, which the checks after
// the loop show.
TEST_F(Mixer, StoppingAVoiceLeavesTheOthersAndThoseThatTookItsPlace) {
    const std::unique_ptr<Audio> audio = Open();
    const Voice replacedMusic = audio->Play(MUSIC);
    const Voice music = audio->Play(MUSIC);
    const Voice stoppedEffect = audio->Play(EFFECT);
    audio->Stop(stoppedEffect);
    const Voice effect = audio->Play(EFFECT);
    audio->SetPaused(true);  // Keeps the effect from ending by itself.

    for (const Voice gone : {replacedMusic, stoppedEffect, Voice{0}}) {
        EXPECT_FALSE(audio->IsPlaying(gone));
        audio->Stop(gone);
    }
    EXPECT_TRUE(audio->IsPlaying(music));
    audio->Stop(music);
    EXPECT_FALSE(audio->IsPlaying(music));
    EXPECT_TRUE(audio->IsPlaying(effect));
    audio->Stop(effect);
    EXPECT_FALSE(audio->IsPlaying(effect));
}

// Passes by coming to its end: each of the 50 voices has to stop playing without a call to Stop.
TEST_F(Mixer, AnEffectEndsByItselfEvenAfterAPauseAndInACrowd) {
    const std::unique_ptr<Audio> audio = Open();
    std::vector<Voice> voices(50);
    std::ranges::generate(voices, [&] { return audio->Play({"sounds/click.wav"}); });
    audio->SetPaused(true);
    audio->SetPaused(false);
    for (const Voice voice : voices) {
        while (audio->IsPlaying(voice)) {
            std::this_thread::sleep_for(1ms);
        }
    }
}

TEST_F(Mixer, VolumeZeroIsSilenceForMusicAndEffects) {
    // The quiet run shows that the clip does reach the output, so the silence at zero is due to
    // the volume alone.
    for (const SoundClip& clip : {MUSIC, EFFECT}) {
        EXPECT_TRUE(IsHeard(clip, 0.1F)) << clip.file;
        EXPECT_FALSE(IsHeard(clip, 0)) << clip.file;
    }
}

TEST_F(Mixer, AFartItsClickAndTheFanfareDoNotClipTogether) {
    constexpr size_t WAV_HEADER_BYTES = 44;
    const auto samplesOf = [this](const std::string& name) {
        const std::string bytes = assets.Read("sounds/" + name + ".wav").substr(WAV_HEADER_BYTES);
        // Every sound is padded with zeros or cut to 176400 samples, so one index fits all three
        // in the loops below.
        std::vector<int16_t> samples(size_t{44100} * 4);
        std::memcpy(samples.data(), bytes.data(), std::min(bytes.size(), samples.size() * sizeof(int16_t)));
        return samples;
    };
    const std::vector<int16_t> click = samplesOf("click");
    const std::vector<int16_t> fart = samplesOf("fart");
    const std::vector<int16_t> fanfare = samplesOf("victory");

    // The attack itself may win, or any later hit. Sounds start with one of the mixer's buffers.
    int peak = 0;
    // The fanfare starts 0, 1024, 2048 and so on up to 64512 samples after the other two. The sums
    // are made as int, so three loud samples cannot wrap around and hide a peak.
    for (size_t delay = 0; delay < 65'536; delay += 1024) {
        for (size_t at = delay; at < fart.size(); ++at) {
            peak = std::max(peak, std::abs(click[at] + fart[at] + fanfare[at - delay]));
        }
    }
    EXPECT_LT(peak, INT16_MAX);
}

// A driver that SDL does not know must not stop the game: Play still returns a voice, which is
// simply not playing.
TEST_F(Mixer, WithoutADeviceTheGameIsSilent) {
    const std::unique_ptr<Audio> audio = Open("no-such-driver");
    EXPECT_FALSE(audio->IsPlaying(audio->Play(MUSIC)));
    EXPECT_THAT(TakeLog(), testing::StartsWith("The game plays silently"));
}

TEST_F(Mixer, AMalformedClipIsNamed) {
    assets = Assets(directory.Path());
    // Starts with the mark of an Ogg file, so that the failure comes from the contents. Play must
    // throw both for an effect and for music.
    WriteFile(directory / "bad.ogg", "OggS, and then no sound at all");
    const std::unique_ptr<Audio> audio = Open();
    for (const bool isMusic : {false, true}) {
        const auto play = [&] { audio->Play({"bad.ogg", isMusic}); };
        EXPECT_THAT(play, testing::ThrowsMessage<AssetError>(testing::HasSubstr("bad.ogg")));
    }
}

}  // namespace
}  // namespace clicker
