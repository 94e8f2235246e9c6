#pragma once
// The player's styles for the multiplication and division signs and for dates.
#include "core/models/format_type.h"
#include "core/models/game_type.h"
#include "platform/system/clock.h"

#include <array>
#include <string>
#include <string_view>

namespace zk {

class LocalSeparator {
public:
    // One row a sign style: the multiplication glyph, then the division glyph, in UTF-8. The example font
    // draws U+261A and U+261B as the x and the star, U+261C and U+261D as the range and the slash.
    static constexpr std::array<std::array<std::string_view, 2>, SignFormatTypeCount> signs{{
        {"\u00D7", "\u00F7"},
        {"\u00D7", "\u261C"},
        {"\u00D7", "\u261D"},
        {"\u261A", "\u00F7"},
        {"\u261A", "\u261C"},
        {"\u261A", "\u261D"},
        {"\u261B", "\u00F7"},
        {"\u261B", "\u261C"},
        {"\u261B", "\u261D"},
    }};

    // The glyph for multiplication, or for any other sign the division glyph, in the profile's style (an
    // unknown style draws as the first).
    static std::string GetSign(SignType sign);
    static std::string GetSign(SignType sign, SignFormatType format);
    // Day and month in the profile's date style: "dd.MM", "dd/MM", "MM.dd" or "MM/dd".
    static std::string GetDate(platform::LocalTicks date);
    static std::string GetDate(platform::LocalTicks date, DateFormatType format);
};

} // namespace zk
