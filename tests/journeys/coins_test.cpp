// Earning and spending coins: the daily gifts, promo codes and the shop.
#include "journey.h"
#include "support/time_zone.h"

namespace clicker {
namespace {

using Coins = Journey;

const std::string OPEN_SETTINGS = CLOSE_GIFTS + "tap SettingsButton\n";
const std::string OPEN_SHOP = CLOSE_GIFTS + "tap ShopButton\n";

// The code goes into the script as it is, so a caller whose text has spaces or control characters
// has to add the quotes.
std::string Redeem(const std::string& code) {
    return "tap PromoInput\ntype " + code + "\ntap PromoSubmitButton\n";
}

TEST_F(Coins, EachOfTheSixteenDaysPaysOnceThoughTheGameIsKilledAfterIt) {
    // Running totals, not single gifts: the fifth day pays 30 - 20 = 10. The button of each day
    // has the index of its total.
    const std::array totals{5, 10, 15, 20, 30, 35, 40, 45, 50, 65, 75, 85, 95, 105, 125, 150};
    // The second day is tapped first and must pay nothing, as the days can only be claimed in
    // order.
    Play("tap DayButton1\nexpect CoinsText 0\ntap DayButton0\nexpect CoinsText 5\nkill");
    for (int day = 1; day < std::ssize(totals); ++day) {
        // A new run on the store that the killed one left. For day 1 the total is still 5, a tap
        // on the claimed button 0 leaves it there, and button 1 brings it to 10.
        Play(fmt::format(R"(expect-hidden DailyPanel
                            tap DailyButton
                            tap DayButton{}
                            expect CoinsText {}
                            tap DayButton{}
                            expect CoinsText {}
                            kill)",
                         day - 1, totals.at(day - 1), day, totals.at(day)));
    }
    Play("tap DailyButton\ntap DayButton15\ntap DayButton0\nexpect CoinsText 150");
}

TEST_F(Coins, TheLadderKeepsItsDeadlineInAnyCultureAndStartsOverAfterIt) {
    for (const std::string locale : {"en_US", "ru_RU", "de_DE", "ar_EG", "th_TH"}) {
        SCOPED_TRACE(locale);
        // Each locale has a data directory of its own, so no run sees the ladder of another.
        Play("tap DayButton0", {.locale = locale, .data = locale});
        // Starts a minute before the deadline and jumps past it. Then button 1 pays nothing and
        // button 0 pays its 5 coins again, so the ladder has gone back to its first day.
        Play(R"(tap DailyButton
                expect DailyTimerText 00:00:59
                tap DayButton0
                expect CoinsText 5
                pause 61
                wait 0.1
                tap DayButton1
                tap DayButton0
                expect CoinsText 10)",
             {.now = "2026-02-01T11:59:00Z", .locale = locale, .data = locale});
    }
}

TEST_F(Coins, ADeadlineThatAnotherCultureMisreadsDoesNotShutTheLadder) {
    // The gift of 10 January is due again on the 11th. Written month first that is 1/11/2026,
    // which a day-first reader takes for 1 November; a Thai year, counted in the Buddhist era,
    // lies 543 years ahead. Either way the deadline would seem far off, yet two days later the
    // first gift has to be there.
    for (const auto& [writer, reader] : {std::pair{"en_US", "en_AU"}, {"th_TH", "fr_FR"}}) {
        SCOPED_TRACE(writer);
        Play("tap DayButton0", {.now = "2026-01-10T12:00:00Z", .locale = writer, .data = writer});
        Play("tap DailyButton\ntap DayButton0\nexpect CoinsText 10",
             {.now = "2026-01-12T12:00:00Z", .locale = reader, .data = writer});
    }
}

TEST_F(Coins, TheLadderRunsOnTheWallClockOfTheDevicesTimeZone) {
    struct Zone {
        const char* rule;
        const char* deadline;
        const char* minuteBefore;
    };
    // Summer time begins in Europe that night, so the same hour comes round after 23.
    for (const Zone& zone : {Zone{"NPT-5:45", "29.03.2026, 17:45:00", "2026-03-29T11:59:00Z"},
                             Zone{"HST10", "29.03.2026, 02:00:00", "2026-03-29T11:59:00Z"},
                             Zone{ScopedTimeZone::CENTRAL_EUROPE, "29.03.2026, 13:00:00", "2026-03-29T10:59:00Z"}}) {
        SCOPED_TRACE(zone.rule);
        const ScopedTimeZone timeZone(zone.rule);
        // Empties the store, as the zones share one directory.
        Store({});
        Play("tap DayButton0", {.now = "2026-03-28T12:00:00Z", .locale = "de_DE"});
        EXPECT_EQ(Stored().at("NextRewardTime"), PreferenceValue{zone.deadline});
        Play(R"(tap DailyButton
                expect DailyTimerText 00:00:59
                pause 61
                wait 0.1
                tap DayButton0
                expect CoinsText 10)",
             {.now = zone.minuteBefore, .locale = "de_DE"});
    }
}

TEST_F(Coins, EachPromoCodePaysOnceThoughTheGameIsKilledAfterIt) {
    const Words codes{"welcome", "Boss33", "THUNDER", "powerup", "beans"};
    // Collects a second try of each code for one final run, where the total of 50 shows that only
    // the first tries paid.
    std::string again = OPEN_SETTINGS;
    for (const std::string& code : codes) {
        Play(OPEN_SETTINGS + Redeem(code) + "expect PromoFeedbackText \"You received 10 coins\"\nkill");
        again += Redeem(code) + R"(expect PromoFeedbackText "Promo code already used"
                                   tap SettingsPanel/CloseButton
                                   tap SettingsButton
                                   )";
    }
    Play(again + "expect CoinsText 50");
}

TEST_F(Coins, ThePromoFieldUpperCasesInTheDevicesCulture) {
    Play(OPEN_SETTINGS + "tap PromoInput\ntype ёжik\nexpect PromoInput ЁЖIK");
    // Turkish has a dotted capital İ for i, while the Cyrillic letters come out the same in both
    // cultures.
    Play(OPEN_SETTINGS + "tap PromoInput\ntype ёжik\nexpect PromoInput ЁЖİK", {.locale = "tr_TR"});
}

TEST_F(Coins, JunkInThePromoFieldIsOnlyAnInvalidCode) {
    // Two entries contain a valid code, one after control characters and one before a space, so
    // quietly stripping such characters would wrongly pay out. The others try length, broken
    // UTF-8, format placeholders and a letter whose capital form can be longer than itself.
    const Words junk{Repeated(100'000, "Щ"),  "\xff\xc0\xe2\x82", "\x1b[2J\a\rBEANS", "{0}{}%n", "BEANS ",
                     "ßßßßßßßßßßßßßßßßßßßßßß"};
    std::string script = OPEN_SETTINGS;
    for (const std::string& text : junk) {
        script += Redeem('"' + text + '"') + "expect PromoFeedbackText \"Invalid promo code\"\n";
        script += fmt::format("screenshot \"{}\"\n", (directory / "junk.png").string());
        script += "tap SettingsPanel/CloseButton\ntap SettingsButton\n";
    }
    const ProcessResult result =
        Try(script + "expect CoinsText 0", {.options = {"--log-level=info", "--size=180x320"}});
    EXPECT_EQ(result.status, 0) << result.errors;

    std::istringstream lines(result.errors);
    size_t refusals = 0;
    for (std::string line; std::getline(lines, line);) {
        // A line break or control character let through from the junk would start a line without
        // this prefix or show up in the next check.
        EXPECT_THAT(line, testing::StartsWith("[info] "));
        EXPECT_EQ(line.find_first_of("\x1b\a\r\xff\xc0"), std::string::npos) << line;
        // The phrase is the log's "invalid promo code", expected once for each piece of junk.
        refusals += line.find("неверный промокод") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(refusals, junk.size());
}

TEST_F(Coins, TheShopSellsEachGoodUntilTheCoinsRunOut) {
    Store({{"Coins", 79}});
    Play(Script("shop"));
}

TEST_F(Coins, APurchaseIsWholeAfterAKillAndEnergyStopsAtAThousand) {
    struct Purchase {
        const char* good;
        int energyBefore;
        const char* after;  // Coins, energy and farts.
    };
    // The prices can be read off the 40 coins: 5, 20 and 40 for energy, 10 for a fart. From 999
    // the 80 units cost full price though only one fits; at 1000 energy is no longer sold, while
    // farts still are.
    for (const Purchase& purchase : std::to_array<Purchase>({
             {"Energy10", 100, "35\n110\n1\n"},
             {"Energy40", 100, "20\n140\n1\n"},
             {"Energy80", 100, "0\n180\n1\n"},
             {"FartAttack", 1000, "30\n1000\n2\n"},
             {"Energy80", 999, "0\n1000\n1\n"},
             {"Energy10", 1000, "40\n1000\n1\n"},
             {"Energy40", 1000, "40\n1000\n1\n"},
             {"Energy80", 1000, "40\n1000\n1\n"},
         })) {
        Store({{"Coins", 40}, {"PlayerEnergy", purchase.energyBefore}});
        Play(fmt::format("{}tap Buy{}Button\nkill", OPEN_SHOP, purchase.good));
        // Read in a new run, so the numbers come from the store and not from the memory of the
        // killed game.
        EXPECT_EQ(Play("print CoinsText\nprint EnergyText\nprint ShopChargesText"), purchase.after) << purchase.good;
    }
}

}  // namespace
}  // namespace clicker
