#include "desktop/icu_culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/smpdtfmt.h>

#include <cstring>
#include <stdexcept>

namespace clicker {
namespace {

using Milliseconds = std::chrono::duration<UDate, std::milli>;

constexpr std::chrono::local_days FIRST_DAY{std::chrono::year{1} / 1 / 1};
constexpr std::chrono::local_days LAST_DAY{std::chrono::year{9999} / 12 / 31};
constexpr auto C_LOCALE = "en_US_POSIX";
// Longer than any real locale's name, and short enough for ICU to load data by.
constexpr size_t MAX_NAME_BYTES = 100;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

void Check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Cannot load the locale's data: ") + u_errorName(status));
    }
}

icu::Locale EnvironmentLocale() {
    // ICU falls back on its default by itself too, so a malformed one is replaced and not just passed over.
    const icu::Locale& given = icu::Locale::getDefault();
    if (given.isBogus() != 0 || std::strlen(given.getName()) > MAX_NAME_BYTES) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(C_LOCALE, status);
        Check(status);
    }
    return icu::Locale::getDefault();
}

icu::Locale LocaleNamed(const std::string& name) {
    icu::Locale locale = EnvironmentLocale();
    if (const std::string bare = name.substr(0, name.find('.')); !name.empty()) {
        locale = icu::Locale::createCanonical(bare == "C" || bare == "POSIX" ? C_LOCALE : bare.c_str());
        if (*locale.getISO3Language() == '\0') {
            throw std::runtime_error("--locale: there is no locale named " + name);
        }
    }
    // The game writes every number in these digits, and its font has no others.
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    Check(status);
    return locale;
}

std::string DecimalSeparatorOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    Check(status);
    return ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::unique_ptr<icu::DateFormat> DateFormatOf(const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium, locale));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    Check(simple != nullptr ? U_ZERO_ERROR : U_MISSING_RESOURCE_ERROR);
    // A year of two digits would be read back by guesswork.
    icu::UnicodeString pattern;
    simple->applyPattern(simple->toPattern(pattern).findAndReplace(u"yy", u"y"));
    // A LocalTime is already what the wall clock shows, so no zone is to be applied to it.
    format->setTimeZone(*icu::TimeZone::getGMT());
    format->setCalendarLenient(0);
    return format;
}

}  // namespace

IcuCulture::IcuCulture(const std::string& name)
    : locale(LocaleNamed(name)), decimalSeparator(DecimalSeparatorOf(locale)), dateFormat(DateFormatOf(locale)) {}

std::string IcuCulture::ToUpper(const std::string& text) const {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(locale));
}

std::string IcuCulture::FormatDateTime(LocalTime time) const {
    const Milliseconds sinceEpoch = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    icu::UnicodeString text;
    return ToUtf8(dateFormat->format(sinceEpoch.count(), text));
}

std::optional<LocalTime> IcuCulture::ParseDateTime(const std::string& text) const {
    const auto source = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position;
    const std::chrono::local_time<Milliseconds> time{Milliseconds{dateFormat->parse(source, position)}};
    if (text.empty() || position.getIndex() != source.length() || time < FIRST_DAY || time > LAST_DAY) {
        return std::nullopt;
    }
    return std::chrono::round<std::chrono::seconds>(time);
}

}  // namespace clicker
