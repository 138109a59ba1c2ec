/*
 * Checks what the world hands to the outside: the list of things to draw, the sounds that are
 * playing and the pixels of a video. The tests build small scenes and read the results from the
 * draw list, the fixture's audio and a texture.
 */
#include "platform/ui/image.h"
#include "platform/video_player.h"
#include "support/world_fixture.h"

namespace clicker {
namespace {

using OutputTest = WorldTest;

TEST_F(OutputTest, ShownObjectsAreDrawnBackToFrontWhereTheirParentsPutThem) {
    LaunchWith([&](World&) {
        SceneNode& parent = world->AddNode("Parent");
        parent.GetTransform().localPosition = {10, 20};
        parent.GetTransform().localScale = Vec3::All(2);
        parent.Add<Image>("back");
        AddPanel(parent, "Hidden").AddChild("Inside").Add<Image>("hidden");
        AddLabel(parent, "Label").text = "front";
        Node("Label").GetTransform().localPosition = {5, -5};
    });
    const DrawList list = DrawList::Of(*world);
    ASSERT_THAT(list.Commands(), SizeIs(2));
    EXPECT_EQ(std::get<PictureDraw>(list.Commands()[0].content).picture, "back");
    // The parent doubles and then shifts: (5, -5) becomes (10, -10), and adding (10, 20) gives
    // (20, 10). The picture in the hidden panel yields no command.
    EXPECT_EQ(list.Commands()[1].placement.Bounds(), (Rect{{20, 10}, {200, 200}}));

    Frame();
    // Lists of an unchanged world compare equal, while a change of transparency alone makes them
    // differ.
    EXPECT_TRUE(DrawList::Of(*world) == list);
    Get<TextLabel>("Label").color.a = 0.5F;
    EXPECT_FALSE(DrawList::Of(*world) == list);
}

TEST_F(OutputTest, MusicEndsWithItsSceneButAnEffectRingsOut) {
    LaunchWith([&](World&) {
        AddSound(world->AddNode("Sounds"), "click");
        AddSound(Node("Sounds"), "music").clip->isMusic = true;
    });
    for (const char* name : {"click", "music", "click"}) {
        Get<SoundEmitter>(name).Play();
    }
    // The second click replaces the first from the same emitter, so one click and the music
    // remain. The surviving click is voice 3.
    EXPECT_THAT(audio.playing, SizeIs(2));
    Load("Empty");
    EXPECT_THAT(audio.playing, ElementsAre(testing::Pair(3, "click")));
}

TEST_F(OutputTest, AVideoPlaysToItsEndWhileGameTimeIsFrozen) {
    const auto texture = std::make_shared<RenderTexture>();
    LaunchWith([&](World&) {
        auto& player = world->AddNode("Video").Add<VideoPlayer>();
        player.clip = std::make_shared<CountingClip>();
        player.targetTexture = texture;
    });
    // Game time stands still from here, so the video must advance by time that the scale doesn't
    // touch.
    world->time.timeScale = 0;
    Get<VideoPlayer>("Video").Play();
    Wait(2s);
    EXPECT_NEAR(texture->Pixels().at(0), 50, 2);
}

}  // namespace
}  // namespace clicker
