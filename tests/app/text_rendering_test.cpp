// Text as the backend measures and draws it: broken UTF-8 and missing glyphs are reported, never fatal.
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/utf8_text.h"

namespace zk::platform {
namespace {

TEST(Utf8Text, InvalidSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string codePoints;
    };
    const Case cases[] = {
        {"a\xD0\x96z", U"a\u0416z"},                       // two-byte Cyrillic
        {"\xE2\x98\x9A", U"\u261A"},                       // three bytes
        {"\xF0\x9F\x98\x80", U"\U0001F600"},               // four bytes
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"ab\xE2\x98", U"ab\uFFFD\uFFFD"},                 // cut short at the end
        {"\x80x", U"\uFFFDx"},                             // a lone continuation byte
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.codePoints) << c.bytes;
    EXPECT_EQ(RepairUtf8("ok \xD0"), "ok \xEF\xBF\xBD");
    EXPECT_EQ(EraseLastCodePoint("\xD0\x96\xD0\x96"), "\xD0\x96");
    EXPECT_EQ(EraseLastCodePoint(""), "");
}

class FontLibraryTest : public testing::Test {
protected:
    FontLibrary fonts{FindShareFolder() / "fonts"};
};

TEST_F(FontLibraryTest, BrokenTextIsMeasuredAndDrawnButDoesNotFit) {
    const std::string broken = "7 \xFF + \xE2\x98 = 12\xC0";
    const TextExtent extent = fonts.MeasureBlock(broken, 40, false, 0);
    EXPECT_GT(extent.widthPixels, 0);
    EXPECT_FALSE(extent.allGlyphs);
    EXPECT_NE(fonts.Render(broken, 40, true, 200, 1), nullptr);
    EXPECT_TRUE(fonts.MeasureBlock("Привет, 7 + 5 = 12", 40, false, 0).allGlyphs);
}

TEST_F(FontLibraryTest, GlyphsTheFontLacksAreReported) {
    // The hands that stand for signs until they are mapped; the font has none of them.
    for (const char* sign : {"\xE2\x98\x9A", "\xE2\x98\x9B", "\xE2\x98\x9C", "\xE2\x98\x9D"}) {
        EXPECT_FALSE(fonts.HasAllGlyphs(std::string("6 ") + sign + " 8", false)) << sign;
        EXPECT_NE(fonts.Render(std::string("6 ") + sign + " 8", 32, false, 0, 0), nullptr);
    }
    EXPECT_TRUE(fonts.HasAllGlyphs("6 \xC3\x97 8 \xC3\xB7 2", false)); // the times and division signs
}

TEST_F(FontLibraryTest, WrappingKeepsLinesInsideTheWidth) {
    const std::string text = "Every right answer opens one cell of the picture\nand a wrong one closes it";
    const int width = 240;
    const auto lines = fonts.WrapLines(text, 30, false, width);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(fonts.MeasureLine(line, 30, false).widthPixels, width) << line;
        EXPECT_FALSE(line.empty());
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, "Every right answer opens one cell of the picture and a wrong one closes it");
    // The explicit break is kept: "picture" ends a line.
    bool brokeAtNewline = false;
    for (const auto& line : lines)
        brokeAtNewline |= line.ends_with("picture");
    EXPECT_TRUE(brokeAtNewline);

    // A word wider than the box is split between letters rather than overflowing.
    for (const auto& line : fonts.WrapLines("Ааааааааааааааааааааааааааааааа", 30, true, 100))
        EXPECT_LE(fonts.MeasureLine(line, 30, true).widthPixels, 100) << line;
    // ... but such a block does not fit its box: a name is never shown broken in the middle of a word.
    EXPECT_GT(fonts.MeasureBlock("Ааааааааааааааааааааааааааааааа", 30, true, 100).widthPixels, 100);
    EXPECT_LE(fonts.MeasureBlock("Аааа ааааа ааа", 30, true, 100).widthPixels, 100);

    const TextExtent block = fonts.MeasureBlock(text, 30, false, width);
    EXPECT_LE(block.widthPixels, width);
    EXPECT_GE(block.heightPixels, static_cast<int>(lines.size()) * 30);
}

TEST_F(FontLibraryTest, SizesAreTruePixelSizes) {
    const int small = fonts.MeasureLine("Zelkorant", 20, false).widthPixels;
    const int large = fonts.MeasureLine("Zelkorant", 80, false).widthPixels;
    EXPECT_NEAR(static_cast<double>(large) / small, 4.0, 0.25);
    EXPECT_NEAR(fonts.LineHeight(80, false), 80 * 1.25, 80 * 0.6);
}

// Many sizes in use (text shrinking to fit on many screens): the face cache is full and the smallest size
// is the first to be closed, here by the glyph check in the middle of drawing that very size.
TEST_F(FontLibraryTest, DrawingWithAFullFaceCacheKeepsItsOwnFace) {
    for (int size = 10; size <= 58; ++size)
        if (size != 16) (void)fonts.LineHeight(size, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(fonts.Render("Привет, Zelkorant", 10 + i, false, 400, 0), nullptr);
}

} // namespace
} // namespace zk::platform
