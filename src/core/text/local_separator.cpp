/*
 * Formats operation signs and dates in a chosen style; the forms without a format take it from
 * PlayerData::Data, or use DotColumn and DayDotMonth while there is none.
 */
#include "core/text/local_separator.h"

#include "core/profile/player_data.h"

#include <cstdio>

namespace zk {

std::string LocalSeparator::GetSign(SignType sign) {
    return GetSign(sign, PlayerData::Data ? PlayerData::Data->SignFormat() : SignFormatType::DotColumn);
}

std::string LocalSeparator::GetSign(SignType sign, SignFormatType format) {
    const int row = static_cast<int>(format);
    // Tested as a signed int before the cast to an index, so a negative or too large style takes
    // row 0.
    const auto& glyphs = signs[static_cast<std::size_t>(row >= 1 && row < SignFormatTypeCount ? row : 0)];
    return std::string(glyphs[sign == SignType::Multiplication ? 0 : 1]);
}

std::string LocalSeparator::GetDate(platform::LocalTicks date) {
    return GetDate(date, PlayerData::Data ? PlayerData::Data->DateFormat() : DateFormatType::DayDotMonth);
}

std::string LocalSeparator::GetDate(platform::LocalTicks date, DateFormatType format) {
    const platform::CivilTime t = platform::CivilFromTicks(date);
    char text[16];
    switch (format) {
    case DateFormatType::DaySlashMonth:
        std::snprintf(text, sizeof text, "%02d/%02d", t.day, t.month);
        break;
    case DateFormatType::MonthDotDay:
        std::snprintf(text, sizeof text, "%02d.%02d", t.month, t.day);
        break;
    case DateFormatType::MonthSlashDay:
        std::snprintf(text, sizeof text, "%02d/%02d", t.month, t.day);
        break;
    // Takes unknown formats as well; 5 March gives 05.03.
    default:
        std::snprintf(text, sizeof text, "%02d.%02d", t.day, t.month);
        break;
    }
    return text;
}

} // namespace zk
