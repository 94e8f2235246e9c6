/*
 * Turns counts and scores into grouped text. Both ToString forms hand plain digits to Grouped and
 * add the sign themselves; the double form first has Tenths round the magnitude to a digit string
 * whose last digit is the decimal.
 */
#include "core/text/formatter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zk {
namespace {
std::string Grouped(const std::string& digits, const Formatter::NumberFormat& f) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts from the right: in 1234567 a separator goes in at i = 1 (6 digits left) and i = 4
        // (3 left). GroupSize must not be 0.
        if (i > 0 && (n - i) % static_cast<std::size_t>(f.GroupSize) == 0) out += f.GroupSeparator;
        out += digits[i];
    }
    return out;
}

// Tenths of |value|, rounded half away from zero on the value's first 15 significant digits.
std::string Tenths(double magnitude) {
    if (magnitude == 0) return "0";
    char buffer[40];
    // Rounding to 15 digits first lifts 0.15, stored slightly below that, back to
    // 1.50000000000000e-01, which then gives 0.2.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 14);
    const int exponent = std::atoi(buffer + 17);
    const int keep = exponent + 2; // integer digits and one decimal
    if (keep < 0) return "0";
    std::string tenths;
    if (keep >= static_cast<int>(digits.size())) {
        tenths = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else {
        // 1234.56 has exponent 3, so keep is 5: 12345 with a next digit of 6 becomes 12346.
        tenths = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = static_cast<int>(tenths.size()) - 1;
            for (; i >= 0 && tenths[static_cast<std::size_t>(i)] == '9'; --i)
                tenths[static_cast<std::size_t>(i)] = '0';
            if (i < 0) {
                // 9.96 carries through 99 to 100, and 0.05, which keeps no digit, becomes 1.
                tenths.insert(tenths.begin(), '1');
            } else {
                ++tenths[static_cast<std::size_t>(i)];
            }
        }
        if (tenths.empty()) tenths = "0";
    }
    const auto first = tenths.find_first_not_of('0');
    return first == std::string::npos ? "0" : tenths.substr(first);
}
} // namespace

std::string Formatter::ToString(int value) {
    const NumberFormat f = Format();
    // Widened first, since -2147483648 has no positive int.
    const long long wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    return (value < 0 ? f.NegativeSign : "") + Grouped(digits, f);
}

std::string Formatter::ToString(double value) {
    const NumberFormat f = Format();
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? f.NegativeSign + "Infinity" : "Infinity";
    std::string tenths = Tenths(std::fabs(value));
    // A lone 5 becomes 05, so that a whole part remains.
    if (tenths.size() < 2) tenths.insert(tenths.begin(), 2 - tenths.size(), '0');
    const std::string whole = tenths.substr(0, tenths.size() - 1);
    const char decimal = tenths.back();
    // -0.04 rounds to 0 and gets no minus.
    const bool zero = tenths.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !zero ? f.NegativeSign : "") + Grouped(whole, f);
    if (decimal != '0') text += f.DecimalSeparator + decimal; // "N1" then every ".0" dropped
    return text;
}

} // namespace zk
