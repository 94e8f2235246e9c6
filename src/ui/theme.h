#pragma once
// The look of the whole game in one place: a picture book on warm cream paper, dark ink, one friendly
// blue for actions, green for right, red for wrong and gold for rewards. Every colour, size, radius and
// duration that a screen uses comes from here.
//
// Sizes are layout units of a scene's camera: a portrait scene is laid out about 540 units wide.
// Text colours keep a contrast of at least 4.5 : 1 against the surface they are drawn on.
#include "platform/scene/geometry.h"

namespace zk::ui::theme {

using platform::Color;

// ----- colours
inline constexpr Color Paper = Color::FromBytes(0xFB, 0xF3, 0xE4);        // the page behind everything
inline constexpr Color Card = Color::FromBytes(0xFF, 0xFC, 0xF5);         // cards and popups
inline constexpr Color CardEdge = Color::FromBytes(0xE8, 0xD9, 0xBF);     // a card's thin rim
inline constexpr Color Shadow = Color::FromBytes(0x5A, 0x40, 0x2A, 0x30); // the gentle shadow under cards
inline constexpr Color Ink = Color::FromBytes(0x2E, 0x25, 0x20);          // text: 14.6 : 1 on Card
inline constexpr Color InkSoft = Color::FromBytes(0x5E, 0x4E, 0x43);      // secondary text: 7.7 : 1 on Card
inline constexpr Color OnColour = Color::FromBytes(0xFF, 0xFF, 0xFF);     // text on the coloured buttons
inline constexpr Color Action = Color::FromBytes(0x2B, 0x67, 0xC0); // buttons that act: 5.5 : 1 with white
inline constexpr Color ActionDeep = Color::FromBytes(0x1F, 0x4F, 0x96); // its pressed face and rim
inline constexpr Color Quiet = Color::FromBytes(0xEF, 0xE4, 0xD0);      // secondary buttons, with Ink text
inline constexpr Color QuietDeep = Color::FromBytes(0xD6, 0xC6, 0xA9);
inline constexpr Color Right = Color::FromBytes(0x2E, 0x7D, 0x4F); // right answers: 5.0 : 1 with white
inline constexpr Color RightSoft = Color::FromBytes(0xD8, 0xF0, 0xDF);
inline constexpr Color Wrong = Color::FromBytes(0xC0, 0x3B, 0x33); // wrong answers: 5.4 : 1 with white
inline constexpr Color WrongSoft = Color::FromBytes(0xF8, 0xDC, 0xD8);
inline constexpr Color Gold = Color::FromBytes(0xF2, 0xB8, 0x3B);      // rewards, with Ink text: 8.3 : 1
inline constexpr Color GoldDeep = Color::FromBytes(0xB9, 0x80, 0x1A);  // the rim of a gold button, never text
inline constexpr Color GoldText = Color::FromBytes(0x8C, 0x5E, 0x0E);  // points and prizes: 5.5 : 1 on Card
inline constexpr Color Dim = Color::FromBytes(0x2E, 0x25, 0x20, 0x99); // behind a popup
inline constexpr Color Disabled = Color::FromBytes(0xCF, 0xC6, 0xB8);

// ----- layout (units)
inline constexpr float ReferenceWidth = 540;
inline constexpr float Margin = 20; // from the screen's edge
inline constexpr float Gap = 14;    // between neighbours
inline constexpr float CardPadding = 22;
inline constexpr float CardRadius = 26;
inline constexpr float ButtonRadius = 20;
inline constexpr float ShadowOffset = 5;
inline constexpr float ButtonHeight = 76; // at least 9 % of the width, for a child's finger
inline constexpr float IconButtonSize = 72;
inline constexpr float AnswerButtonHeight = 112;
inline constexpr float IconSize = 40;
inline constexpr float PressDepth = 5; // how far a pressed button sinks

// ----- text (units)
inline constexpr float SumText = 68; // the sum is the largest text of a play screen
inline constexpr float AnswerText = 56;
inline constexpr float TitleText = 40;
inline constexpr float HeadingText = 32;
inline constexpr float BodyText = 26;
inline constexpr float SmallText = 21;
inline constexpr float MinShrinkText = 14; // text shrinks to fit, never below this

// ----- time (seconds)
inline constexpr double ScreenTransitionSeconds = 0.25;
inline constexpr double PopupBounceSeconds = 0.45;
// A popup is drawn a little after it is shown (it blocks at once), so that filling it (its texts, its
// images) and drawing it for the first time fall in different frames.
inline constexpr double PopupDelaySeconds = 0.02;
inline constexpr float PopupRise = 36;  // units a popup's card rises as it comes in
inline constexpr float PopupDrop = 900; // and falls as it goes: out of sight
inline constexpr double PressSeconds = 0.08;
inline constexpr double CellSparkleSeconds = 0.45;
inline constexpr double AnswerFeedbackSeconds = 0.35; // with the sparkle, tap to next sum is about 0.6 s

} // namespace zk::ui::theme
