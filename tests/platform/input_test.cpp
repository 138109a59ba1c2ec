/*
 * Sends presses, moves, wheel turns and typing into a small scene and checks which controls react.
 * SetUp builds the scene, and every button reports its name to one recorder, whose list TakeHeard
 * empties on each call. Each expectation therefore covers only what happened since the previous
 * one. Hooks of the canvas go into a separate trace.
 */
#include "platform/ui/slider.h"
#include "probe.h"

namespace clicker {
namespace {

class InputTest : public WorldTest {
protected:
    void SetUp() override {
        LaunchWith([&](World&) {
            SceneNode& canvas = world->AddNode("Canvas");
            canvas.Add<Probe>(hooks);
            Listen(AddButton(canvas, "A"));
            Listen(AddButton(canvas, "B"));
            AddBox(canvas, "Slider").Add<Slider>();
            auto& input = AddBox(canvas, "Input").Add<TextInput>();
            input.label = input.Node().Add<TextLabel>();
            AddList(AddBox(canvas, "List"));
            Listen(AddButton(AddPanel(canvas, "Panel"), "C"));
        });
    }

    // A window 1000 units high on a column of 3000, with a card in its middle and one out of sight.
    void AddList(SceneNode& window) {
        window.Get<RectArea>()->size.y = 1000;
        window.Get<RectArea>()->clipsChildren = true;
        SceneNode& content = window.AddChild("Content");
        window.Add<ScrollView>(content.Add<RectArea>(Vec2{100, 3000}));
        // The window shows heights from -500 to 500. FarCard is 600 high around -900, so it spans
        // -1200 to -600 and lies wholly outside.
        for (const auto& [name, y] : {std::pair{"Card", 0.0F}, {"FarCard", -900.0F}}) {
            SceneNode& card = content.AddChild(name);
            card.GetTransform().localPosition.y = y;
            card.Add<RectArea>(Vec2{100, 600});
            Listen(card.Add<Button>());
        }
    }

    void Listen(Button& button) { button.onClick.Preset(recorder, &Recorder::Add, button.Node().Name()); }
    Trace TakeHeard() { return std::exchange(recorder.heard, {}); }
    // Zero while the list rests in the middle, and positive once its content has moved up.
    float Scrolled() const { return At("Content").y; }
    Vec2 InList(float y) const { return At("List") + Vec2{0, y}; }

    struct Recorder final : Referent {
        void Add(const std::string& what) { heard.push_back(what); }
        void AddNumber(float value) { Add(fmt::format("{}", value)); }

        Trace heard;
    } recorder;
    Trace hooks;
};

TEST_F(InputTest, AButtonFiresOnlyForAPressThatBeganAndEndedOnIt) {
    const Vec2 nowhere{0, 5000};
    // Three ways to miss: released on another button, pressed on nothing, and released without any
    // press.
    Send({Press(At("A")), Release(At("B")), Press(nowhere), Release(At("A")), Release(At("A"))});
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // Leaving the button doesn't end the press. Only the place of the release decides.
    Send({Press(At("A")), Move(nowhere)});
    EXPECT_TRUE(Get<Button>("A").IsPressed());
    Send({Release(At("A"))});
    EXPECT_THAT(TakeHeard(), ElementsAre("A"));

    Get<Button>("A").interactable = false;
    Tap("A");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(InputTest, EachFingerClicksByItself) {
    // Fingers 1 and 3 hold the same button, and each gives a click of its own, in the order of the
    // releases.
    Send({Press(At("A"), 1), Press(At("B"), 2), Press(At("A"), 3)});
    Send({Release(At("B"), 2), Release(At("A"), 3), Release(At("A"), 1)});
    EXPECT_THAT(TakeHeard(), ElementsAre("B", "A", "A"));
    EXPECT_FALSE(Get<Button>("A").IsPressed());
}

TEST_F(InputTest, APauseOrALostReleaseLeavesNoButtonHeldDown) {
    // Both presses come from the same finger with no release between them, so the second must let
    // go of A.
    Send({Press(At("A")), Press(At("B"))});
    EXPECT_FALSE(Get<Button>("A").IsPressed());
    // The pause drops the press on B, and the release that follows finds nothing to click.
    world->SetPaused(true);
    world->SetPaused(false);
    Send({Release(At("B"))});
    EXPECT_FALSE(Get<Button>("B").IsPressed());
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(InputTest, ABackdropSwallowsInputEvenOfAPressThatBeganBeforeItButALabelDoesNot) {
    SceneNode& label = Node("Canvas").AddChild("Label");
    label.Add<RectArea>(Vec2{9000, 9000});
    label.Add<TextLabel>();
    Tap("B");

    Send({Press(At("A"))});
    // The panel opens between press and release. From then on it takes the release, the wheel and
    // the tap on A, while its own button C still works.
    Node("Panel").SetActive(true);
    Send({Release(At("A")), WheelEvent{At("List"), 1}});
    Tap("A");
    Tap("C");
    EXPECT_THAT(TakeHeard(), ElementsAre("B", "C"));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(InputTest, OnceALoadIsAskedForTheRestOfTheInputIsDroppedAndTheOldSceneRunsNoMore) {
    auto& probe = Get<Probe>("Canvas");
    Get<Button>("A").onClick.Preset(probe, &Probe::Note, "click");
    probe.on["click"] = [&] { world->LoadScene("Empty"); };
    hooks.clear();
    // Taken beforehand, because the button no longer exists once the load has been carried out.
    const Vec2 a = At("A");
    // The first click asks for the load, so the second press and release must not click again. No
    // frame hook of the old scene runs either.
    Send({Press(At("B"), 1), Press(a), Release(a), Press(a), Release(a)});
    EXPECT_THAT(hooks, ElementsAre("Canvas click", "Canvas disabled", "Canvas destroyed"));

    // Finger 1 went down on a button of the old scene. Its later events must find nothing to act
    // on in the new one.
    Send({Move(a, 1), Release(a, 1)});
    EXPECT_THAT(TakeHeard(), ElementsAre("A"));
}

TEST_F(InputTest, AScrollCancelsTheClickButASlipDoesNot) {
    // Ten units count as a slip: the card is still clicked and the list stays put.
    Send({Press(InList(0)), Move(InList(10)), Release(InList(10))});
    EXPECT_THAT(TakeHeard(), ElementsAre("Card"));
    EXPECT_EQ(Scrolled(), 0);

    Send({Press(InList(0)), Move(InList(100)), Release(InList(100))});
    EXPECT_EQ(Scrolled(), 100);
    // The wheel moves the list under a resting finger, which cancels the click just as a drag
    // does.
    Send({Press(InList(0)), WheelEvent{InList(0), 1}, Release(InList(0))});
    EXPECT_LT(Scrolled(), 100);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(Get<Button>("Card").IsPressed());
}

TEST_F(InputTest, AListFollowsOneFingerAtATime) {
    // The finger that came last leads. It moves from -400 to -380, so the list goes by 20, and the
    // 10 units of the first finger add nothing.
    Send({Press(InList(400), 1), Press(InList(-400), 2), Move(InList(410), 1), Move(InList(-380), 2)});
    EXPECT_EQ(Scrolled(), 20);
    Send({Release(InList(410), 1), Release(InList(-380), 2)});

    // The second finger adds 50 to the 20 from before. The first never moved, yet its release on
    // the card must not click, because the list has scrolled meanwhile.
    Send({Press(InList(0), 1), Press(InList(100), 2), Move(InList(150), 2), Release(InList(0), 1)});
    EXPECT_EQ(Scrolled(), 70);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(InputTest, AListStopsAtItsEndsAndWhatLiesOutsideItsWindowCannotBeTapped) {
    Tap("FarCard");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Get<ScrollView>("List").CenterOn(Node("FarCard"));
    EXPECT_EQ(At("FarCard").y, 0);
    Tap("FarCard");
    EXPECT_THAT(TakeHeard(), ElementsAre("FarCard"));

    // The content is 3000 high in a window of 1000, so it can move (3000 - 1000) / 2 = 1000 either
    // way from the middle.
    Send({WheelEvent{At("List"), 99}});
    EXPECT_EQ(Scrolled(), -1000);
    Send({WheelEvent{At("List"), -99}});
    EXPECT_EQ(Scrolled(), 1000);
}

TEST_F(InputTest, AFlickGlidesOnAndAFingerThatCatchesItClicksNothing) {
    Send({Press(InList(0))});
    // Time must pass between press and move, or the flick would have no measurable speed.
    clock.Advance(FRAME);
    Send({Move(InList(50))});
    Send({Release(InList(50))});
    Wait(50ms);
    const float caughtAt = Scrolled();
    EXPECT_GT(caughtAt, 50);

    // The tap stops the glide and is used up by that. The wait shows that the glide doesn't
    // resume.
    Tap("Card");
    Wait(1s);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(InputTest, ASliderClampsAndAnnouncesOnlyRealChanges) {
    auto& slider = Get<Slider>("Slider");
    slider.onValueChanged.Add(recorder, &Recorder::AddNumber);
    slider.SetMaxValue(8);
    // With a maximum of 8, a quarter gives 2 and three lengths clamp to 8. Four lengths clamp to 8
    // again and announce nothing, and the release before the start gives 0.
    Send({Press(slider.PointAt(0.25F)), Move(slider.PointAt(3)), Move(slider.PointAt(4)), Release(slider.PointAt(-1))});
    slider.SetValue(5);
    // NaN is ignored. Lowering the maximum to 4 afterwards pulls the value down from 5 and is
    // announced.
    slider.SetValue(NAN);
    slider.SetMaxValue(4);
    slider.interactable = false;
    Tap("Slider");
    EXPECT_THAT(TakeHeard(), ElementsAre("2", "8", "0", "5", "4"));
}

TEST_F(InputTest, TheTextInputEditsWholeCharactersAtItsCaret) {
    Get<TextInput>("Input").onTextChanged.Add(recorder, &Recorder::Add);
    Tap("Input");
    // The first two keys meet an empty text, and Delete and Right meet its end, so none of them
    // announces anything. Left then steps over the whole emoji, Backspace removes the two-byte
    // letter before it, and the next Delete takes all four bytes of the emoji.
    Send({EditKey::Backspace, EditKey::Left, TextEvent{"aя😀"}, EditKey::Delete, EditKey::Right, EditKey::Left,
          EditKey::Backspace, TextEvent{"Ж"}, EditKey::Delete, EditKey::Home, TextEvent{"1"}, EditKey::End,
          TextEvent{"2"}});
    EXPECT_THAT(TakeHeard(), ElementsAre("aя😀", "a😀", "aЖ😀", "aЖ", "1aЖ", "1aЖ2"));
    EXPECT_EQ(Text("Input"), "1aЖ2");
}

TEST_F(InputTest, TheTextInputHoldsOnlyValidPrintableTextOfBoundedLength) {
    Tap("Input");
    // An invalid byte, a line break and a cut-off two-byte character are each replaced by one
    // U+FFFD.
    Send({TextEvent{"a\xFF\n\xD0"}});
    EXPECT_EQ(Text("Input"), "a\uFFFD\uFFFD\uFFFD");
    Send({TextEvent{std::string(1'000'000, 'x')}});
    // The limit counts characters, not bytes. Four are already there, so the excess of the long
    // text is cut.
    EXPECT_EQ(Text("Input"), "a\uFFFD\uFFFD\uFFFD" + std::string(TextInput::MAX_CHARACTERS - 4, 'x'));
}

TEST_F(InputTest, TypingReachesTheInputOnlyWhileItIsFocusedAndUncovered) {
    Send({TextEvent{"before"}});
    Tap("Input");
    Node("Panel").SetActive(true);
    Send({TextEvent{"covered"}});
    // Being covered blocks typing but keeps the focus, so "yes" arrives without another tap.
    // Tapping A then takes the focus away.
    Node("Panel").SetActive(false);
    Send({TextEvent{"yes"}});
    Tap("A");
    Send({TextEvent{"after"}, EditKey::Backspace});
    EXPECT_EQ(Text("Input"), "yes");
}

}  // namespace
}  // namespace clicker
