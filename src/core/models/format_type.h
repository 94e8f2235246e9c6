#pragma once
// How the player likes dates and the multiplication and division signs shown; stored in the profile.

namespace zk {

enum class DateFormatType { DayDotMonth = 0, DaySlashMonth = 1, MonthDotDay = 2, MonthSlashDay = 3 };

// The multiplication glyph (dot, x or star) and the division glyph (colon, range or slash).
enum class SignFormatType {
    DotColumn = 0,
    DotRange = 1,
    DotSlash = 2,
    XColumn = 3,
    XRange = 4,
    XSlash = 5,
    StarColumn = 6,
    StarRange = 7,
    StarSlash = 8,
};

inline constexpr int DateFormatTypeCount = 4;
inline constexpr int SignFormatTypeCount = 9;

} // namespace zk
