// SIGKILL in the middle of the player's actions: the store opens undamaged, and holds each action whole or not at all.
#include <random>
#include <thread>

#include "journey.h"

namespace clicker {
namespace {

using Numbers = std::map<std::string, int64_t>;

// The approach leads up to the tap and is played before the first of the two printed lines, so
// that the time between them covers the tap alone.
struct Action {
    std::string approach;
    std::string button;
    Numbers change;  // What the tap adds to each stored number.
};

// Plays a script in a process of its own, kills it around a random action and compares the store
// with the states that whole actions can produce.
class Crashes : public Journey {
protected:
    static constexpr int ROUNDS = 20;

    // Needs at least two actions, since the choice of the moment divides by their number less one.
    void ExpectWholeActions(const Numbers& save, const std::string& opening, const std::vector<Action>& actions) {
        std::string script = opening;
        Numbers state = save;
        for (const Action& action : actions) {
            script += fmt::format("{}\nprint CoinsText\ntap {}\nprint CoinsText\n", action.approach, action.button);
            for (const auto& entry : action.change) {
                // Gives a key that the save lacks the value 0, so that each expected state has the
                // same keys as the numbers read back.
                state.try_emplace(entry.first);
            }
        }
        // states[n] is the save after n whole actions, beginning with the untouched one.
        std::vector states{state};
        for (const Action& action : actions) {
            for (const auto& [key, amount] : action.change) {
                state[key] += amount;
            }
            states.push_back(state);
        }

        for (int round = 0; round < ROUNDS; ++round) {
            // The killed game of the round before has left its progress here.
            remove_all(options.dataDirectory);
            Store({save.begin(), save.end()});
            // With six actions this is 1 to 5, so there is always a next action to be killed in.
            const size_t finished = 1 + random() % (actions.size() - 1);
            // The long wait keeps the game running after its last action, so that it ends by the
            // signal and not by itself.
            KillDuringNextAction(script + "wait 1000000", finished);
            // If 2 actions had finished, states[2] and later ones are accepted. states[1] would
            // mean that a finished action was lost, and a half-stored action matches none of them.
            ASSERT_THAT(StoredNumbers(state),
                        testing::AnyOfArray(states.begin() + static_cast<int>(finished), states.end()))
                << "killed after " << finished << " actions";
        }
    }

private:
    // The script prints a line before and after each tap. The quickest tap so far tells how long the next may take.
    void KillDuringNextAction(const std::string& script, size_t finished) {
        Process game(PlaytestCommand(), {.input = script});
        // Also the upper bound: however slow the first tap is, it counts as one second at most.
        Seconds quickest{1};
        for (size_t action = 0; action < finished; ++action) {
            game.ReadLine();
            const auto began = std::chrono::steady_clock::now();
            game.ReadLine();
            quickest = std::min<Seconds>(quickest, std::chrono::steady_clock::now() - began);
        }
        // This line comes just before the next tap, so the delay below starts with that action.
        game.ReadLine();
        // If the quickest tap took 10 ms, the kill comes after 0 to 12 ms: before, during or
        // shortly after the tap.
        std::this_thread::sleep_for(quickest * std::uniform_real_distribution(0.0, 1.2)(random));
        game.Signal(SIGKILL);
        const ProcessResult result = game.Wait();
        // Death by a signal is reported the way a shell does it, as 128 plus the signal's number,
        // here 137.
        EXPECT_EQ(result.status, 128 + SIGKILL);
        EXPECT_EQ(result.errors, "");
    }

    // An absent key counts as 0. A damaged store would be logged, which fails the test.
    Numbers StoredNumbers(Numbers keys) const {
        const PreferenceValues stored = Stored();
        for (auto& [key, number] : keys) {
            // Keeps only the keys asked for, so other entries in the store do not disturb the
            // comparison. A value of another type would throw.
            number = stored.contains(key) ? std::get<int64_t>(stored.at(key)) : 0;
        }
        return keys;
    }

    // The fixed seed repeats the same choices in each run; only the timing differs.
    std::mt19937 random{1};
};

// The first bosses in turn, each felled by one tap of the button.
std::vector<Action> Victories(const std::string& button, int fartsSpent) {
    std::vector<Action> victories;
    for (int boss = 1; boss <= 4; ++boss) {
        // The wait outlasts the cooldown with which the game starts.
        victories.push_back(
            {fmt::format("{}wait 0.1\ntap \"BossPanel ({})\"", boss > 1 ? "tap OkayButton\n" : "", boss),
             button,
             {{"PlayerStrength", BOSS_TABLE.at(boss - 1).strengthReward},
              {"UnlockedBosses", 1},
              {fmt::format("Boss_{}_Defeated", boss), 1},
              {"FartAttackCount", -fartsSpent}}});
    }
    return victories;
}

// A tap takes a hundredth of the strength, here 10,000 points, which has to fell each of the four
// bosses at once. Nine farts are more than the four that are spent.
const Numbers CHAMPION{{"PlayerStrength", 1'000'000}, {"UnlockedBosses", 1}, {"FartAttackCount", 9}};

TEST_F(Crashes, AClaimIsWholeOrAbsent) {
    std::vector<Action> claims;
    for (const int coins : {5, 5, 5, 5, 10, 5}) {
        // The size before the push is the index of the day, so the buttons run from 0 to 5.
        claims.push_back({"", fmt::format("DayButton{}", claims.size()), {{"Coins", coins}, {"CurrentDay", 1}}});
    }
    ExpectWholeActions({}, "", claims);
}

TEST_F(Crashes, ARedemptionIsWholeOrAbsent) {
    std::vector<Action> redemptions;
    for (const std::string code : {"WELCOME", "BOSS33", "THUNDER", "POWERUP", "BEANS"}) {
        // Coins and the mark of use are separate entries in the store; a save that held only one
        // of them would pay twice or not at all.
        redemptions.push_back(
            {"tap PromoInput\ntype " + code, "PromoSubmitButton", {{"Coins", 10}, {"PromoCode_Used_" + code, 1}}});
    }
    ExpectWholeActions({}, CLOSE_GIFTS + "tap SettingsButton\n", redemptions);
}

TEST_F(Crashes, AnEnergyPurchaseIsWholeOrAbsent) {
    // Six purchases cost 120 of the 500 coins and end at 340 energy, so neither an empty purse nor
    // the limit of 1000 alters a step.
    ExpectWholeActions({{"Coins", 500}, {"PlayerEnergy", 100}}, CLOSE_GIFTS + "tap ShopButton\n",
                       std::vector<Action>(6, {"", "BuyEnergy40Button", {{"Coins", -20}, {"PlayerEnergy", 40}}}));
}

TEST_F(Crashes, AFartPurchaseIsWholeOrAbsent) {
    ExpectWholeActions({{"Coins", 500}, {"FartAttackCount", 1}}, CLOSE_GIFTS + "tap ShopButton\n",
                       std::vector<Action>(6, {"", "BuyFartAttackButton", {{"Coins", -10}, {"FartAttackCount", 1}}}));
}

TEST_F(Crashes, AVictoryIsWholeOrAbsent) {
    ExpectWholeActions(CHAMPION, CLOSE_GIFTS + "tap PlayButton\n", Victories("BossTapTarget", 0));
}

TEST_F(Crashes, AFartIsSpentOnlyWithTheVictoryThatItBrings) {
    // The fart, the reward and the unlocked boss form one action, so a store with the fart gone
    // but no victory matches no expected state.
    ExpectWholeActions(CHAMPION, CLOSE_GIFTS + "tap PlayButton\n", Victories("FartButton", 1));
}

}  // namespace
}  // namespace clicker
