#pragma once

namespace zk {

// A statistics day's mark against the day before.
enum class StatisticsCompareResult { Equal = 0, Lesser = 1, Bigger = 2 };

} // namespace zk
