#include "core/random/predef_random.h"

#include <cfloat>
#include <cmath>
#include <limits>

// Float expressions must be evaluated in their own type, never in extended precision.
static_assert(FLT_EVAL_METHOD == 0, "single-precision steps need FLT_EVAL_METHOD 0");

namespace zk {
namespace {

// Float to int32 as the devices convert it: truncation, saturation at both ends, and +inf (or NaN) giving
// the lowest value.
std::int32_t ToInt32Saturating(float q) {
    if (std::isnan(q) || std::isinf(q)) return std::numeric_limits<std::int32_t>::min();
    if (q >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (q < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(q);
}

} // namespace

std::int32_t PredefRandom::Next(std::int32_t min, std::int32_t max) {
    const auto r = static_cast<std::int32_t>(Next());
    if (r == 0) return min;
    // The span in 32-bit wrap-around, as the devices compute it.
    const auto span =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    // No caller passes an empty range; it gives min, like an output of 0.
    if (max <= min) return min;
    const std::int32_t b = 2147483647 / span;
    const float fr = static_cast<float>(r);
    const float fb = static_cast<float>(b);
    const float q = std::floor(fr / fb);
    const std::int32_t k = ToInt32Saturating(q);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(k));
}

} // namespace zk
