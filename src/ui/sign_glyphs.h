#pragma once
// The sign styles are stored as code points that no font draws as meant; this is what a player sees
// for them, wherever a sum or a sign style is shown:
//   multiplication: U+00D7 a dot, U+261A a cross, U+261B a star
//   division:       U+00F7 a colon, U+261C the obelus, U+261D a slash
// The hidden member of an equation stays a plain letter X, which the cross (U+00D7 on screen) is not.
#include <string>
#include <string_view>

namespace zk::ui {

// The text with the sign code points replaced by the glyphs shown for them, runs of blanks made one and
// the ends trimmed.
std::string ShownSigns(std::string_view text);

} // namespace zk::ui
