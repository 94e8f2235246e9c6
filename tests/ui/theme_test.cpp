// The theme's promise that text keeps a contrast of at least 4.5 : 1 against what it is drawn on, for each
// pair of text colour and ground that the screens use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/theme.h"

namespace zk::ui {
namespace {

using platform::Color;

// Relative luminance of an sRGB colour, as the contrast ratio of the web's accessibility guidelines defines
// it.
double Luminance(Color c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Theme, EveryTextColourKeepsItsContrastOnEveryGroundItIsDrawnOn) {
    namespace t = theme;
    const struct {
        const char* what;
        Color text, ground;
    } pairs[] = {
        {"ink on a card", t::Ink, t::Card},
        {"ink on the page", t::Ink, t::Paper},
        {"ink on a quiet button", t::Ink, t::Quiet},
        {"ink on a gold button", t::Ink, t::Gold},
        {"ink on the right answer's pale green", t::Ink, t::RightSoft},
        {"ink on the wrong answer's pale red", t::Ink, t::WrongSoft},
        {"soft ink on a card", t::InkSoft, t::Card},
        {"soft ink on the page", t::InkSoft, t::Paper},
        {"soft ink on a quiet button", t::InkSoft, t::Quiet},
        {"white on an action button", t::OnColour, t::Action},
        {"white on a pressed action button", t::OnColour, t::ActionDeep},
        {"white on a right answer", t::OnColour, t::Right},
        {"white on a wrong answer", t::OnColour, t::Wrong},
        {"points and prizes on a card", t::GoldText, t::Card},
        {"points and prizes on the page", t::GoldText, t::Paper},
    };
    for (const auto& pair : pairs)
        EXPECT_GE(Contrast(pair.text, pair.ground), 4.5) << pair.what;
}

} // namespace
} // namespace zk::ui
