/*
 * Pins down how text is grouped, parsed, escaped, decoded and logged at the edges of what is
 * accepted. Many cases are rows that one loop walks through, so a new case is usually a new row.
 * The JSON tests follow the two steps of a record: Parse takes or refuses the whole text, then
 * Read fills one field at a time. The log tests collect lines through a sink or capture standard
 * error.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/json_record.h"
#include "platform/utf8.h"
#include "support/test_devices.h"

namespace clicker {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

template <typename Input, typename Output>
using Table = std::vector<std::pair<Input, Output>>;

// The sign is not a digit, so -999 gets no comma. INT64_MIN has no positive counterpart in 64
// bits, so negating it before formatting would overflow.
TEST(TextTest, ThousandsAreGroupedByCommas) {
    for (const auto& [value, text] : Table<int64_t, std::string>{{0, "0"},
                                                                 {999, "999"},
                                                                 {-999, "-999"},
                                                                 {1000, "1,000"},
                                                                 {-123456, "-123,456"},
                                                                 {INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(WithThousands(value), text);
    }
}

// Whole days are dropped and the sign is ignored: 49 hours leave 1 after two days, and -61 seconds
// read as one minute and one second.
TEST(TextTest, ASpanShowsNeitherDaysNorASign) {
    EXPECT_EQ(HoursMinutesSeconds(24h - 1s), "23:59:59");
    EXPECT_EQ(HoursMinutesSeconds(49h + 2min + 3s), "01:02:03");
    EXPECT_EQ(HoursMinutesSeconds(-61s), "00:01:01");
}

// A number one past the limit is refused, not clamped. Leading zeros do not mean octal, and white
// space is allowed around the number but not after its sign.
TEST(TextTest, AnIntegerMayHaveASignAndWhiteSpaceAndNothingElse) {
    for (const auto& [text, value] :
         Table<std::string, int32_t>{{" 12\t", 12}, {"+5", 5}, {"-4", -4}, {"007", 7}, {"-2147483648", INT32_MIN}}) {
        EXPECT_EQ(ParseInt32(text), value) << text;
    }
    for (const char* text : {"", " ", "+", "+-1", "++1", "- 1", "1 2", "1,000", "1.0", "0x1", "2147483648"}) {
        EXPECT_FALSE(ParseInt32(text)) << text;
    }
    EXPECT_FALSE(ParseInt64("9223372036854775808"));
}

TEST(TextTest, UrlEscapingIsWhatTheRewardEndpointExpects) {
    // A space turns into a plus, so a real plus has to be escaped, as the next case shows. The hex
    // digits are in lower case.
    EXPECT_EQ(UrlEscape("aZ09-_.~*() "), "aZ09-_.~*()+");
    EXPECT_EQ(UrlEscape(R"(!"#$%&'+,/:;<=>?@[\]^`{|})"),
              "%21%22%23%24%25%26%27%2b%2c%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d");
    // The s suffix keeps the leading zero byte, at which a plain C string would end. The letter is
    // escaped byte by byte, as d1 and 8f.
    EXPECT_EQ(UrlEscape("\0\x1F\x7Fя"s), "%00%1f%7f%d1%8f");
}

// The scheme matches in either case, something must follow it, and white space anywhere spoils the
// address.
TEST(TextTest, OnlyHttpAndHttpsAreWebAddresses) {
    EXPECT_TRUE(IsWebAddress("http://a"));
    EXPECT_TRUE(IsWebAddress("HTTPS://a/b?c"));
    for (const char* text : {"", "https://", "file:///etc", "httpx://a", " http://a", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(IsWebAddress(text)) << text;
    }
}

// The search resumes behind the inserted text; otherwise the new stars would be replaced again
// without end. An empty pattern changes nothing, since it would match everywhere.
TEST(TextTest, ReplacingNeverFeedsOnItsOwnOutput) {
    EXPECT_EQ(ReplaceAll("a*b*", "*", "***"), "a***b***");
    EXPECT_EQ(ReplaceAll("ab", "", "x"), "ab");
}

TEST(TextTest, Utf8RoundTripsAndMalformedBytesBecomeReplacements) {
    // The first and last code points of each encoded length, from one byte to four.
    const std::u32string edges{0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
    EXPECT_EQ(utf8::Decode(utf8::Encode(edges)), edges);
    EXPECT_EQ(utf8::Encode(U"aя€😀"), "aя€😀");
    // A stray continuation, a cut sequence, an overlong form, a surrogate, and a number past the last character.
    for (const char* bytes : {"\x80", "\xD0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // A bad sequence gives one replacement whatever its length, and the z after it must
        // survive. After a cut \xD0, for instance, the decoder may not swallow the z as the
        // missing second byte.
        EXPECT_EQ(utf8::Decode(bytes + "z"s), U"\uFFFDz");
    }
}

TEST(JsonRecordTest, FillsFieldsByNameAndLeavesAbsentOnesAlone) {
    const auto record = JsonRecord::Parse(R"({"n": -2147483648, "s": "\u044f", "null": null, "other": [1]})");
    ASSERT_TRUE(record);
    int32_t number = 0;
    std::string text;
    // Read returns true for an absent or null field and leaves the variable alone, so the number
    // from the first call is still there at the end.
    EXPECT_TRUE(record->Read("n", number) && record->Read("absent", number) && record->Read("null", number));
    EXPECT_TRUE(record->Read("s", text));
    // The wrong type makes Read fail, and the text read just before must stay as it was.
    EXPECT_FALSE(record->Read("n", text));
    EXPECT_EQ(number, INT32_MIN);
    EXPECT_EQ(text, "я");
}

TEST(JsonRecordTest, OnlyA32BitIntegerFitsAnIntegerField) {
    // Balanced brackets, so this is valid JSON that must parse without exhausting the stack and
    // fail only when read as an integer.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* value :
         {"\"5\"", "5.5", "true", "2147483648", "-2147483649", "18446744073709551615", deep.c_str()}) {
        const auto record = JsonRecord::Parse("{\"n\":"s + value + "}");
        int32_t number = 0;
        ASSERT_TRUE(record);
        // Only the start of the value is printed, because the nested one is 200,000 characters
        // long.
        EXPECT_FALSE(record->Read("n", number)) << std::string(value).substr(0, 30);
    }
}

TEST(JsonRecordTest, AnythingButOneObjectYieldsNoRecord) {
    // Also refused are a second object after the first, a byte that is not UTF-8, and a number too
    // large for a double.
    for (const char* text : {"", "5", "[]", "null", "<html>", "{\"n\":", "{}{}", "{\"s\":\"\xFF\"}", "{\"n\":1e999}"}) {
        EXPECT_FALSE(JsonRecord::Parse(text)) << text;
    }
    EXPECT_FALSE(JsonRecord::Parse(std::string(100'000, '[')));
}

TEST(LogTest, OutsideTextStaysOneHarmlessLineOfBoundedLength) {
    RecordedLog logged;
    const Log log(LogLevel::Info, logged.Sink());
    // Braces and percent signs in an argument are not formatted again. Control characters and the
    // line separator are written as escapes, so one call stays one line, and the stray byte
    // becomes U+FFFD.
    log.Info("<{}>", "{0} %s я\n\x1B[2J\u2028\xFF");
    // Each newline grows to six characters when escaped, so the bound must hold for the escaped
    // text too.
    log.Info("{}", std::string(1'000'000, '\n'));
    EXPECT_THAT(logged.infos,
                ElementsAre("<{0} %s я\\u000a\\u001b[2J\\u2028\uFFFD>", testing::SizeIs(testing::Lt(3000))));
}

TEST(LogTest, StandardErrorGetsTheLevelsFromTheThresholdUp) {
    const Log log(LogLevel::Warning);
    testing::internal::CaptureStderr();
    log.Info("one");
    log.Warning("{}", "two {}");
    log.Error("three");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] two {}\n[error] three\n");
}

}  // namespace
}  // namespace clicker
