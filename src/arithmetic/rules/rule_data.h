#pragma once
// The curriculum: 262 calculation rules, one per difficulty level. Row i is the newest rule of level i.
#include <array>

#include "arithmetic/example_rule_math.h"

namespace zk {

class RuleData {
public:
    static constexpr int Count = 262;
    // Built once on first use; each row's generator runs on for the whole run.
    static std::array<ExampleRuleMath, Count>& Data();
};

} // namespace zk
