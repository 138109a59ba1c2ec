/*
 * Drives the game as a player would, one frame at a time on a clock that moves only when told to.
 * Commands find objects in the scene by path, turn taps, drags and typing into input events, and
 * hand these to RunFrame, which advances the clock, runs the world and draws if there is a real
 * window. A command that cannot be carried out, such as a tap on a hidden object, throws with a
 * message that names the trouble.
 */
#include "playtest/player.h"

#include "desktop/mixer_audio.h"

namespace clicker {
namespace {

// The last part of the path must name the node itself, and the rest must match some ancestor in
// the same way. So "Shop/Buy" finds a Buy inside a Row inside Shop, and each ancestor is tried in
// turn because names can repeat.
bool PathEndsIn(const SceneNode& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return node.Name() == path;
    }
    if (node.Name() != path.substr(slash + 1)) {
        return false;
    }
    // A path may leave out the groups that only serve the layout.
    for (const SceneNode* above = node.Parent(); above != nullptr; above = above->Parent()) {
        if (PathEndsIn(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

// Audio supplied in the settings comes first; otherwise only a real window gets sound.
std::shared_ptr<Audio> AudioFor(const PlayerSettings& settings, const Assets& assets, const Log& log) {
    if (settings.audio) {
        return settings.audio;
    }
    return settings.hasWindow ? OpenAudio(assets, log) : std::make_unique<SilentAudio>();
}

}  // namespace

Player::Player(const Options& options, const PlayerSettings& settings, const Log& log)
    : drawsFrames(settings.hasWindow),
      clock(settings.now),
      audio(AudioFor(settings, assets, log)),
      game(options, {assets, log, clock, *audio}, settings.seed),
      window(assets, {.size = settings.size, .isOffScreen = !settings.hasWindow, .waitsForVsync = false}) {
    RunFrame();
}

void Player::RunFrame(std::span<const InputEvent> input) {
    // Every frame lasts the same game time however long it takes to compute, so a script does not
    // depend on the machine's speed.
    clock.Advance(Seconds{1.0 / FRAMES_PER_SECOND});
    GetWorld().RunFrame(input);
    if (drawsFrames) {
        window.PollInput();  // Keeps the window alive; only the script plays.
        window.Redraw(DrawList::Of(GetWorld()));
    }
}

void Player::Wait(double seconds) {
    // Rounds to the nearest whole frame; a span under half a frame runs none.
    for (long frames = std::lround(seconds * FRAMES_PER_SECOND); frames > 0; --frames) {
        RunFrame();
    }
}

void Player::Settle() {
    // Waiting between the frames keeps a slow peer from using up the game's time.
    while (game.Web().IsBusy()) {
        game.Web().AwaitReplies();
        RunFrame();
    }
}

void Player::Pause(double seconds) {
    GetWorld().SetPaused(true);
    // The whole span passes in one step with no frames run, so the game meets it as a single gap
    // on resuming.
    clock.Advance(Seconds{seconds});
    GetWorld().SetPaused(false);
    RunFrame();
}

void Player::SetOnline(bool online) {
    game.Network().mode = online ? NetworkMode::Online : NetworkMode::Offline;
}

SceneNode& Player::Find(const std::string& path) {
    SceneNode* best = nullptr;
    for (const auto& top : GetWorld().TopNodes()) {
        for (SceneNode* node : top->Subtree()) {
            // Among shown ones the last is drawn on top.
            if (PathEndsIn(*node, path) && (best == nullptr || node->IsActiveInHierarchy())) {
                best = node;
            }
        }
    }
    if (best == nullptr) {
        throw std::runtime_error(fmt::format("the scene {} has no {}", GetWorld().SceneName(), path));
    }
    return *best;
}

SceneNode& Player::FindShown(const std::string& path) {
    SceneNode& node = Find(path);
    if (!node.IsActiveInHierarchy()) {
        throw std::runtime_error(path + " is hidden");
    }
    return node;
}

std::string Player::TextOf(const std::string& path) {
    SceneNode& node = Find(path);
    // What has been typed takes precedence over any label in the object's subtree.
    if (const auto* input = node.Get<TextInput>()) {
        return input->Text();
    }
    if (const auto* label = node.GetInSubtree<TextLabel>()) {
        return label->text;
    }
    throw std::runtime_error(path + " has no text");
}

void Player::Tap(const std::string& path) {
    const SceneNode& node = FindShown(path);
    if (auto* view = node.GetInAncestors<ScrollView>()) {
        // Scrolling must come before the centre is measured below, or the tap would land where the
        // object used to be.
        view->CenterOn(node);
    }
    TapAt(Placement::Of(node).center);
}

void Player::Slide(const std::string& path, float fraction) {
    const auto* slider = FindShown(path).Get<Slider>();
    if (slider == nullptr) {
        throw std::runtime_error(path + " is not a slider");
    }
    // The drag starts from the middle of the slider, whatever its present value.
    Drag(slider->PointAt(0.5F), slider->PointAt(fraction));
}

void Player::Drag(Vec2 from, Vec2 to) {
    using enum PointerEvent::Phase;
    // Both events fall in one frame with no move between them, so the release alone carries the
    // end point.
    const std::array<InputEvent, 2> input{PointerEvent{Press, from}, PointerEvent{Release, to}};
    RunFrame(input);
}

void Player::Type(const std::string& text) {
    if (!GetWorld().IsTakingText()) {
        throw std::runtime_error("no text input has the focus");
    }
    const std::array<InputEvent, 1> input{TextEvent{text}};
    RunFrame(input);
}

void Player::Screenshot(const std::filesystem::path& file) {
    // Draws the world as it stands and runs no frame, so taking a picture does not alter the
    // game's course.
    window.SavePng(DrawList::Of(GetWorld()), file);
}

}  // namespace clicker
