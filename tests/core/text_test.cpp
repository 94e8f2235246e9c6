/*
 * Checks how numbers, signs and dates become text, how a language is chosen, and how a list's tail
 * is taken. Most tests run a table of inputs and print the failing one. Styles are kept as plain
 * ints and cast, so that numbers outside the known styles can be tried as well. Only the language
 * test changes shared state, the device record, and it puts the old one back.
 */
#include "core/helpers/misc_extensions.h"
#include "core/text/formatter.h"
#include "core/text/local_separator.h"
#include "core/text/locale_info.h"
#include "platform/system/device.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zk {
namespace {

TEST(FormatterTest, WholeNumbersInGroupsOfThree) {
    // The last value is the smallest int, written as a subtraction because 2147483648 doesn't fit
    // an int. A formatter that negated it to get its digits would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999, "999"},
        {1000, "1 000"},   {1234567, "1 234 567"},
        {-1234, "-1 234"}, {-2147483647 - 1, "-2 147 483 648"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Formatter::ToString(value), text) << value;
}

TEST(FormatterTest, OneDecimalRoundedHalfAwayAndPointZeroDropped) {
    // Rounding goes by the decimal as written: 1.45 is stored slightly below itself, yet must give
    // 1.5. A carry can reach the whole part, as 999.95 becomes 1000.0, gains a group and drops its
    // ".0". A negative that rounds to zero loses its sign, and 1e20 is too large for a 64-bit
    // integer.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {2.5, "2.5"},
        {12.0, "12"},
        {10.04, "10"},
        {1234.5, "1 234.5"},
        {1000000.0, "1 000 000"},
        {0.05, "0.1"},
        {1.45, "1.5"},
        {0.25, "0.3"},
        {9.96, "10"},
        {999.95, "1 000"},
        {-2.25, "-2.3"},
        {-0.04, "0"},
        {0.049, "0"},
        {123456789.12, "123 456 789.1"},
        {1e20, "100 000 000 000 000 000 000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Formatter::ToString(value), text) << value;
}

TEST(LocalSeparatorTest, SignsByStyleWithUnknownStylesAsTheFirst) {
    struct Case {
        int format;
        SignType sign;
        const char* glyph;
    };
    const Case cases[] = {
        {5, SignType::Multiplication, "\u261A"}, {5, SignType::Division, "\u261D"},
        {9, SignType::Multiplication, "\u00D7"}, {-1, SignType::Division, "\u00F7"},
        {0, SignType::Addition, "\u00F7"},       {7, SignType::Substraction, "\u261C"},
        {6, SignType::Multiplication, "\u261B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalSeparator::GetSign(c.sign, static_cast<SignFormatType>(c.format)), c.glyph)
            << c.format;
}

TEST(LocalSeparatorTest, DatesByStyle) {
    // Day and month differ, so exchanging them shows, and the time of day must leave no trace in
    // the text. Style 7 falls back to the text of style 0.
    const auto fifthOfMarch = platform::TicksFromCivil({2027, 3, 5, 18, 30});
    const std::pair<int, const char*> cases[] = {
        {0, "05.03"}, {1, "05/03"}, {2, "03.05"}, {3, "03/05"}, {7, "05.03"}};
    for (const auto& [format, text] : cases)
        EXPECT_EQ(LocalSeparator::GetDate(fifthOfMarch, static_cast<DateFormatType>(format)), text) << format;
}

TEST(LocaleInfoTest, TheSixDeviceLanguagesChooseRussian) {
    const auto saved = platform::Device::Info();
    const std::pair<const char*, Locale> cases[] = {{"ru", Locale::Russian}, {"uk", Locale::Russian},
                                                    {"be", Locale::Russian}, {"lt", Locale::Russian},
                                                    {"pl", Locale::English}, {"en", Locale::English}};
    for (const auto& [code, locale] : cases) {
        // Starts from the saved record each time, so that only the language differs between cases.
        auto device = saved;
        device.languageCode = code;
        platform::Device::SetInfo(device);
        EXPECT_EQ(LocaleInfo::Get(), locale) << code;
    }
    platform::Device::SetInfo(saved);
    std::string set;
    // The name is copied out of the view inside the callback, and the check below needs Set to
    // call back before it returns.
    LocaleInfo::Set(Locale::Default, [&](std::string_view name) { set = name; });
    EXPECT_EQ(set, "English");
    LocaleInfo::Set(Locale::Russian, [&](std::string_view name) { set = name; });
    EXPECT_EQ(set, "Russian");
}

TEST(LocalizedStringTest, ALanguageGivenTwiceFails) {
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((LocalizedString{{Locale::Russian, "а"}, {Locale::Russian, "б"}}), std::invalid_argument);
}

TEST(MiscExtensionsTest, TakeLast) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_EQ(MiscExtensions::TakeLast(five, 3), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(MiscExtensions::TakeLast(five, 7), five);
    EXPECT_TRUE(MiscExtensions::TakeLast(five, 0).empty());
    // A negative count means nothing is taken; converted to unsigned it would become huge and take
    // the whole list.
    EXPECT_TRUE(MiscExtensions::TakeLast(five, -2).empty());
}

} // namespace
} // namespace zk
