/*
 * Checks how IcuCulture writes and reads dates, writes decimals and changes case in many locales.
 * Dates are mostly tested by a round trip, as their exact text depends on the locale, with a few
 * spelled out to pin down order and calendar.
 */
#include "desktop/icu_culture.h"
#include "helpers.h"

namespace clicker {
namespace {

using namespace std::chrono;

// Day 31 cannot be taken for a month, hour 21 is lost if a twelve-hour clock drops its half of the
// day, and 5 and 9 need their leading zeros.
constexpr LocalTime EVENING = local_days{2026y / January / 31} + 21h + 5min + 9s;

void ExpectDatesComeBack(const std::string& name) {
    // Two objects, so that reading cannot lean on anything the writer remembers.
    const IcuCulture writer(name);
    const IcuCulture reader(name);
    for (const LocalTime time : std::initializer_list<LocalTime>{
             EVENING,
             local_days{2028y / February / 29},                // Midnight, on a clock of twelve hours too.
             local_days{2026y / December / 1} + 12h,           // Noon, with a day that could be a month.
             local_days{2026y / March / 29} + 2h + 30min,      // An hour that summer time skips.
             local_days{1926y / July / 4} + 4h + 59min + 59s,  // Far enough for two digits to mislead.
             local_days{2126y / July / 4} + 17h,
         }) {
        // The extra 900 ms must be dropped and not rounded up: 21:05:09.9 comes back as 21:05:09.
        const std::string text = writer.FormatDateTime(time + 900ms);
        EXPECT_TRUE(reader.ParseDateTime(text) == time) << name << ": " << text;
    }
}

TEST(Cultures, ADateComesBackToTheSecond) {
    for (const char* name : {"en_US", "ru_RU", "de_DE", "ar_EG", "th_TH", "fa_IR", "ar_SA", "he_IL", "ko_KR", "zh_TW",
                             "my_MM", "fi_FI", "C", "C.UTF-8", "ru_RU.UTF-8", "de-CH", ""}) {
        ExpectDatesComeBack(name);
    }
}

TEST(Cultures, ADateIsWrittenInTheCulturesOrderAndCalendar) {
    EXPECT_EQ(IcuCulture("de_DE").FormatDateTime(EVENING), "31.01.2026, 21:05:09");
    EXPECT_THAT(IcuCulture("en_US").FormatDateTime(EVENING), testing::StartsWith("1/31/2026, 9:05:09"));
    // The Buddhist calendar is 543 years ahead, so 2026 is written as 2569.
    EXPECT_THAT(IcuCulture("th_TH").FormatDateTime(EVENING), testing::StartsWith("31/1/2569"));
}

TEST(Cultures, AnUnreadableDateYieldsNothing) {
    const IcuCulture culture("ru_RU");
    // Shows that the well-formed text is read, so each refusal below is due to what was changed in
    // it. The 30th of February must not roll over into March, and words after a complete date
    // spoil it.
    ASSERT_TRUE(culture.ParseDateTime("31.01.2026, 21:05:09") == EVENING);
    for (const char* text : {"", " ", "завтра", "\xff\xfe", "31.01.2026", "31.01.2026, 21:05:09 и ещё",
                             "30.02.2026, 21:05:09", "31.01.2026, 25:05:09", "31.01.999999, 21:05:09",
                             "31.01.99999999999999999999, 21:05:09", "31.01.-5, 21:05:09", "1/31/2026, 9:05:09 PM"}) {
        EXPECT_FALSE(culture.ParseDateTime(text)) << text;
    }
}

TEST(Cultures, DecimalsUseASeparatorThatTheFontHas) {
    // Arabic and Persian are expected with a point and Western digits, not with their own.
    for (const auto& [name, expected] : std::map<std::string, std::string>{
             {"en_US", "29.5"}, {"ru_RU", "29,5"}, {"de_DE", "29,5"}, {"ar_EG", "29.5"}, {"fa_IR", "29.5"}}) {
        EXPECT_EQ(IcuCulture(name).FormatOneDecimal(29.5), expected) << name;
    }
}

TEST(Cultures, UpperCaseFollowsTheLanguage) {
    // One letter may become two, as ß becomes SS. Turkish keeps its dotted and dotless i apart,
    // and a byte that is not UTF-8 turns into U+FFFD while its neighbours are still converted.
    EXPECT_EQ(IcuCulture("en_US").ToUpper("ёжик boss33 iß"), "ЁЖИК BOSS33 ISS");
    EXPECT_EQ(IcuCulture("tr_TR").ToUpper("iı welcome"), "İI WELCOME");
    EXPECT_EQ(IcuCulture("ru_RU").ToUpper("a\xffz"), "A\uFFFDZ");
}

TEST(Cultures, AnUnknownLocaleIsNamed) {
    for (const std::string& name : {std::string("xx_YY"), std::string("../!"), std::string(500, 'x')}) {
        EXPECT_THAT([&] { IcuCulture{name}; }, FailsWith("no locale named " + name));
    }
}

}  // namespace
}  // namespace clicker
