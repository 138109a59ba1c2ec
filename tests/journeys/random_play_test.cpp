// Random play from ordinary and extreme saves. RANDOM_PLAY_SEED=N plays other games than the usual ones.
#include <random>

#include "journey.h"
#include "platform/text.h"

namespace clicker {
namespace {

using enum PointerEvent::Phase;
using testing::AnyOf;
using testing::HasSubstr;

// Eight rounds of 250 steps make 2000 steps for each save.
constexpr int ROUNDS = 8;
constexpr int STEPS_PER_ROUND = 250;
constexpr int FINGERS = 3;

// The defaults are a new player's values, so a save names only what differs. Their order matters
// to the saves below that list values without field names.
struct StartingSave {
    const char* name;
    int32_t strength = 100;
    int32_t energy = 100;
    int32_t coins = 0;
    int32_t farts = 1;
    int32_t unlocked = 1;
    int32_t day = 0;
    bool isDeveloper = false;
};

constexpr auto SAVES = std::to_array<StartingSave>({
    {.name = "Fresh"},
    {.name = "Developer", .isDeveloper = true},
    {.name = "Exhausted", .strength = 0, .energy = 0, .farts = 0, .unlocked = 12},
    {.name = "Veteran", .strength = 50'000'000, .energy = 990, .coins = 900, .farts = 50, .unlocked = 30, .day = 14},
    {"Greatest", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
    {"Least", INT32_MIN, -50, INT32_MIN, INT32_MIN, 1, INT32_MIN},
});

class RandomPlay : public Journey, public testing::WithParamInterface<StartingSave> {
protected:
    void Begin() {
        const char* seed = std::getenv("RANDOM_PLAY_SEED");
        // The save's name is part of the seed, so each save gets a play of its own that is the
        // same on every run, with or without the variable.
        const std::string seedText = fmt::format("{} {}", save.name, seed != nullptr ? seed : "");
        std::seed_seq sequence(seedText.begin(), seedText.end());
        random.seed(sequence);
        // The game's own chance is drawn from the same generator, or a failure could not be played
        // again.
        settings.seed = static_cast<uint32_t>(random());
        options.isDeveloper = save.isDeveloper;
        options.locale = OneOf<const char*>({"en_US", "ru_RU", "ar_EG", "th_TH", "tr_TR"});
        Store({{"PlayerStrength", save.strength},
               {"PlayerEnergy", save.energy},
               {"Coins", save.coins},
               {"FartAttackCount", save.farts},
               {"UnlockedBosses", save.unlocked},
               {"CurrentDay", save.day},
               {"NextRewardTime", IcuCulture(options.locale)
                                      .FormatDateTime(ManualClock(settings.now).LocalNow() + std::chrono::hours{9})}});
        Start();
    }

    void Step() {
        // The numbers are weights that add up to 191. A step is thus a single tap in 90 of 191
        // cases, while a restart comes about ten times in the 2000 steps.
        static constexpr auto MOVES = std::to_array<std::pair<int, void (RandomPlay::*)()>>({
            {90, &RandomPlay::TapSomewhere},
            {30, &RandomPlay::MoveFingers},
            {12, &RandomPlay::TapWithAllFingers},
            {8, &RandomPlay::TurnWheel},
            {12, &RandomPlay::TypeJunk},
            {20, &RandomPlay::Idle},
            {6, &RandomPlay::Pause},
            {8, &RandomPlay::ChangeNetwork},
            {3, &RandomPlay::SetClock},
            {1, &RandomPlay::Restart},
            {1, &RandomPlay::Draw},
        });
        std::vector<int> weights(MOVES.size());
        std::ranges::transform(MOVES, weights.begin(), [](const auto& move) { return move.first; });
        (this->*MOVES.at(std::discrete_distribution(weights.begin(), weights.end())(random)).second)();
    }

    // A stored value may start outside its range, but play never takes it further out.
    void CheckRanges() {
        const GameManager& game = Manager();
        EXPECT_GE(game.playerStrength, save.strength);
        // The limits widen to take in the starting value. A save with -50 energy may stay at -50
        // but not sink lower, while one that starts at 100 may not go below 0.
        EXPECT_GE(game.playerEnergy, std::min(save.energy, 0));
        EXPECT_LE(game.playerEnergy, std::max(save.energy, 1000));
        EXPECT_GE(game.coins, std::min(save.coins, 0));
        EXPECT_GE(game.fartAttackCount, std::min(save.farts, 0));
        EXPECT_GE(game.unlockedBosses, save.unlocked);
        // Counted in 64 bits, because the largest save already holds INT32_MAX and adding the
        // bosses would overflow.
        EXPECT_LE(game.unlockedBosses, int64_t{save.unlocked} + BOSS_COUNT);
        EXPECT_TRUE(GetWorld().Volume() >= 0 && GetWorld().Volume() <= 1);
    }

    void CheckScreen() {
        EXPECT_EQ(player->TextOf("StrengthText"), WithThousands(Manager().playerStrength));
        EXPECT_EQ(player->TextOf("EnergyText"), std::to_string(Manager().playerEnergy));
        EXPECT_EQ(player->TextOf("CoinsText"), std::to_string(Manager().coins));
        if (GetWorld().time.timeScale != 1) {
            EXPECT_TRUE(IsUp("ResultPanel") || IsUp("NoInternetPanel")) << "time stands still for no reason shown";
        }
        // Only what the links and the lost connections of this test must cause.
        for (const std::string& line : TakeComplaints()) {
            // Reading the complaints also empties the list, so the expected ones do not fail the
            // test again in TearDown.
            EXPECT_THAT(line, AnyOf(HasSubstr("no-link"), HasSubstr("no network connection"),
                                    HasSubstr("Failed to load top scores")));
        }
    }

    // Shows that play has not led into a dead end: from wherever the last step stopped, closing
    // panels and tapping onward must reach the first boss within ten taps.
    void ExpectAWayIntoARunningBattle() {
        player->SetOnline(true);
        player->Pause(3600);  // Lifts every finger, and brings energy.
        for (int taps = 0; taps < 10 && GetWorld().SceneName() != "BossSelection"; ++taps) {
            TapFirstOnTop({"CloseButton", "OkayButton", "ExitButton", "PlayButton", "CategoryButton0"});
        }
        // A panel may still lie over the boss selection, where it would catch the tap on the boss.
        TapFirstOnTop({"CloseButton"});
        player->Tap("BossPanel (1)");
        ASSERT_EQ(GetWorld().SceneName(), "BossBattle");
        const std::string countdown = player->TextOf("TimerText");
        // The countdown has to move on, since a battle that is open but frozen would pass the
        // check of the scene.
        player->Wait(0.07);
        EXPECT_NE(player->TextOf("TimerText"), countdown);
    }

    // Or most rounds would stay near the battle that the last one ended in.
    void SometimesReturnToTheMenu() {
        if (Below(2) == 0) {
            // Relies on the battle that ExpectAWayIntoARunningBattle has just opened: the first
            // tap leaves the battle, the second the boss selection.
            Do("tap ExitButton\ntap BackButton");
        }
    }

private:
    // Looked up anew each time, because a restart replaces the whole player and a kept reference
    // would dangle.
    GameManager& Manager() { return *GetWorld().Find<GameManager>(); }
    bool IsUp(const char* panel) { return GetWorld().FindNode(panel) != nullptr; }

    // The count must be at least 1, as a remainder by 0 is undefined. OneOf therefore needs a list
    // that is not empty.
    size_t Below(size_t count) { return random() % count; }
    float Within(float reach) { return std::uniform_real_distribution(-reach, reach)(random); }
    template <typename T>
    T OneOf(const std::vector<T>& choices) {
        return choices.at(Below(choices.size()));
    }

    std::vector<Control*> ControlsOnTop() {
        std::vector<Control*> controls = GetWorld().FindAll<Control>();
        std::erase_if(controls, [](const Control* control) { return !IsOnTop(*control); });
        return controls;
    }

    // Taps the first match in the order of the controls, not of the names, and does nothing if
    // none of them is on top.
    void TapFirstOnTop(const Words& names) {
        for (const Control* control : ControlsOnTop()) {
            if (std::ranges::count(names, control->Node().Name()) > 0) {
                player->TapAt(Placement::Of(control->Node()).center);
                return;
            }
        }
    }

    // Mostly on a control, and otherwise anywhere on the canvas or beside it.
    Vec2 SomePoint() {
        const std::vector<Control*> controls = ControlsOnTop();
        // The check for an empty list has to stand here, since OneOf cannot choose from one.
        // Otherwise one point in five is taken from anywhere.
        if (controls.empty() || Below(5) == 0) {
            return {Within(700), Within(1100)};
        }
        return Placement::Of(OneOf(controls)->Node()).center + Vec2{Within(50), Within(50)};
    }

    void Send(const std::vector<InputEvent>& input) { player->RunFrame(input); }

    void TapSomewhere() { player->TapAt(SomePoint()); }
    void TurnWheel() { Send({WheelEvent{SomePoint(), Within(30)}}); }
    void Idle() { player->Wait(OneOf<double>({0.05, 0.1, 0.3, 1.1})); }
    // From no time at all through 25 hours (90,000 seconds) to about three years (1e8 seconds).
    void Pause() { player->Pause(OneOf<double>({0, 1, 61, 4000, 90'000, 1e8})); }
    void ChangeNetwork() { player->SetOnline(Below(5) != 0); }
    void Draw() { player->Screenshot(directory / "screen.png"); }

    // Fingers stay down from one step to the next, and a press or a release may come twice.
    void MoveFingers() {
        std::vector<InputEvent> input;
        for (size_t count = 1 + Below(6); count > 0; --count) {
            const size_t finger = Below(FINGERS);
            const auto phase = OneOf<PointerEvent::Phase>({Press, Move, Release});
            // A release keeps the finger's last point, so a finger is lifted where it was last
            // sent.
            if (phase != Release) {
                fingers.at(finger) = SomePoint();
            }
            input.emplace_back(PointerEvent{phase, fingers.at(finger), static_cast<int64_t>(finger)});
        }
        Send(input);
    }

    void TapWithAllFingers() {
        std::ranges::generate(fingers, [this] { return SomePoint(); });
        std::vector<InputEvent> input;
        // All presses come before the first release, so that the three fingers are down together
        // within one frame.
        for (const auto phase : {Press, Release}) {
            for (int finger = 0; finger < FINGERS; ++finger) {
                input.emplace_back(PointerEvent{phase, fingers.at(finger), finger});
            }
        }
        Send(input);
    }

    void TypeJunk() {
        // Does nothing if the input is not on top, so the text also reaches scenes where nothing
        // waits for it.
        TapFirstOnTop({"PromoInput"});
        std::string bytes(Below(50), '\0');
        std::ranges::generate(bytes, [this] { return static_cast<char>(random()); });
        // The random bytes are seldom valid UTF-8 and may hold zeros. The other texts try a format
        // placeholder, letters that become longer in upper case, such as ß to SS, and 999 letters
        // of two bytes each.
        Send({TextEvent{OneOf<std::string>({bytes, "beans", "welcome", "{0}", "ßﬃŉ", Repeated(999, "я")})},
              static_cast<EditKey>(Below(6)), static_cast<EditKey>(Below(6))});
    }

    void SetClock() {
        // The longest jump is 80 years, or 700,800 hours. It goes forwards or backwards with equal
        // chance.
        const std::chrono::hours span{OneOf<int>({1, 25, 24 * 365 * 80})};
        player->GetClock().Jump(Below(2) == 0 ? span : -span);
    }

    void Restart() {
        // Half of the restarts quit properly; the others let Start drop the running player as a
        // crash would, and must lose nothing either.
        if (Below(2) == 0) {
            player->Quit();
        }
        const auto lasting = [this] {
            const GameManager& game = Manager();
            // Returns copies, since the manager they come from is gone by the time of the
            // comparison. Energy is left out, as it also changes with time.
            return std::array{game.playerStrength, game.coins, game.fartAttackCount, game.unlockedBosses};
        };
        const auto before = lasting();
        // The new game goes on from the old one's clock, with the jumps and pauses so far, and not
        // from the fixed starting day.
        settings.now = player->GetClock().Now();
        Start();
        // A developer's reset is stored only with the next save.
        EXPECT_TRUE(save.isDeveloper || lasting() == before);
    }

    const StartingSave save = GetParam();
    std::mt19937 random;
    std::array<Vec2, FINGERS> fingers;
};

TEST_P(RandomPlay, BreaksNothingAndAlwaysLeavesAWayIntoBattle) {
    Begin();
    for (int round = 0; round < ROUNDS; ++round) {
        for (int step = 0; step < STEPS_PER_ROUND; ++step) {
            Step();
            CheckRanges();
            CheckScreen();
            // The checks in a step only record a failure, so this stops at the first bad step and
            // tells where to look when the same seed is played again.
            ASSERT_FALSE(HasFailure()) << "round " << round << ", step " << step << ", " << GetWorld().SceneName();
        }
        // An ASSERT inside the helper leaves only the helper, so its failure has to be passed on
        // here to end the test.
        ASSERT_NO_FATAL_FAILURE(ExpectAWayIntoARunningBattle()) << "round " << round;
        SometimesReturnToTheMenu();
    }
    player->Settle();
    // Also takes the expected complaints logged while settling, before TearDown demands that none
    // are left.
    CheckScreen();
}

// The save's name becomes part of the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Saves, RandomPlay, testing::ValuesIn(SAVES), [](const auto& save) { return save.param.name; });

}  // namespace
}  // namespace clicker
