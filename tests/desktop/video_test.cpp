/*
 * Plays a real video from the game's assets into a texture and checks its pixels and how often
 * they changed. The texture's revision counts new pictures, so it shows when AdvanceTo left the
 * old one in place. Each test gets a new video that has not been advanced yet.
 */
#include <set>

#include "desktop/webp_video.h"
#include "helpers.h"

namespace clicker {
namespace {

class Video : public DeviceTest {
protected:
    const Assets assets = Assets::OfThisProgram();
    const std::string name = "video/fart.webp";
    WebpVideo video{assets, name};
    RenderTexture texture;
};

TEST_F(Video, AFrameIsPartlyClearAndPartlySolid) {
    video.AdvanceTo(video.Length() / 2, texture);

    std::set<uint8_t> alphas;
    // Four bytes a pixel with alpha last, so alpha is at 3, 7, 11 and so on.
    for (size_t at = 3; at < texture.Pixels().size(); at += 4) {
        alphas.insert(texture.Pixels()[at]);
    }
    EXPECT_THAT(alphas, testing::IsSupersetOf({0, 255}));
}

TEST_F(Video, FramesChangeUpToItsLengthAndThenTheLastOneStays) {
    video.AdvanceTo(video.Length() * 0.75, texture);
    // The same moment again must not count as a new picture.
    video.AdvanceTo(video.Length() * 0.75, texture);
    EXPECT_EQ(texture.Revision(), 1);

    video.AdvanceTo(video.Length() - Seconds{0.001}, texture);
    // One revision for the whole jump, however many frames lie between the two moments.
    EXPECT_EQ(texture.Revision(), 2);
    video.AdvanceTo(video.Length() * 10, texture);
    EXPECT_EQ(texture.Revision(), 2);
}

TEST_F(Video, AfterARewindItPlaysTheSamePictures) {
    video.AdvanceTo(video.Length() / 4, texture);
    const std::vector<uint8_t> early = texture.Pixels();
    video.AdvanceTo(video.Length(), texture);
    // If the last picture equalled the early one, the comparison after the rewind would pass
    // without a rewind.
    ASSERT_FALSE(texture.Pixels() == early);

    video.Rewind();
    video.AdvanceTo(video.Length() / 4, texture);
    EXPECT_TRUE(texture.Pixels() == early);
}

TEST_F(Video, AMissingOrMalformedFileIsNamed) {
    // Opens the file anew on each call, so an error may come from opening or from playing.
    const auto play = [this] { WebpVideo(Assets(directory.Path()), "bad.webp").AdvanceTo(video.Length(), texture); };
    const auto namesTheFile = testing::ThrowsMessage<AssetError>(testing::HasSubstr("bad.webp"));
    // Nothing has been written yet, so this is the missing file.
    EXPECT_THAT(play, namesTheFile);

    const std::string sound = assets.Read(name);
    std::string badFrame = sound;
    // Skips the chunk's four-letter tag and four-byte size, then ruins 16 bytes of its data. The
    // container stays well formed, so the fault lies in a frame of the second half.
    badFrame.replace(badFrame.find("ALPH", sound.size() / 2) + 8, 16, 16, '\xff');
    for (const std::string& bytes : {std::string(), std::string("text"), sound.substr(0, sound.size() / 2), badFrame}) {
        WriteFile(directory / "bad.webp", bytes);
        EXPECT_THAT(play, namesTheFile) << bytes.size();
    }
}

}  // namespace
}  // namespace clicker
