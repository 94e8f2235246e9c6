#pragma once
// Text arrives as UTF-8 from phrase files, the profile and the keyboard; none of them is trusted to be
// well formed. Every invalid byte sequence decodes to U+FFFD, so drawing and measuring never fail on it.
#include <string>
#include <string_view>

namespace zk::platform {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Code points of the text; an invalid or truncated sequence gives one U+FFFD per offending byte.
std::u32string DecodeUtf8(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD (unchanged when it is valid).
std::string RepairUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
// The text without its last code point (nothing happens to an empty text).
std::string EraseLastCodePoint(std::string_view text);

} // namespace zk::platform
