#pragma once
// The one number format of every count and score on screen: digits in groups of three with a space
// between, a point before the decimals, a minus in front.
#include <string>

namespace zk {

class Formatter {
public:
    struct NumberFormat {
        std::string GroupSeparator = " ";
        std::string DecimalSeparator = ".";
        int GroupSize = 3;
        std::string NegativeSign = "-";
    };
    static NumberFormat Format() { return {}; }

    // 1234567 gives "1 234 567".
    static std::string ToString(int value);
    // Rounded to one decimal, half away from zero, then a ".0" dropped: 12.0 gives "12", 1234.5 "1 234.5".
    static std::string ToString(double value);
};

} // namespace zk
