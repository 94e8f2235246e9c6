#pragma once
// The tutorial's course: 104 steps, each teaching one rule of the rule table with a few fixed examples.
// The steps remember which examples they handed out, for the whole run, so a restarted tutorial goes on
// where the last one stopped and no example comes twice in a row.
#include <array>
#include <vector>

#include "arithmetic/example_rule_math.h"

namespace zk {

// One fixed example: the operands A, B, C (C is 0 for two-operand shapes) and the result R.
using TutorialDataItem = TutorialExampleData;

// One step of the course.
class TutorialRuleItem {
public:
    TutorialRuleItem(int index, std::vector<TutorialDataItem> items);

    int Index;                           // the rule-table row that renders this step's examples
    std::vector<TutorialDataItem> Items; // in the order listed

    // The next example, drawn at random among those not handed out in the current pass; a new pass
    // starts when all were, without the one handed out last.
    const TutorialDataItem& Next();

    // Indexes into Items handed out since the pass began.
    const std::vector<int>& Used() const { return used; }

private:
    std::vector<int> used;
};

class RuleTutorialData {
public:
    static constexpr int Count = 104;
    // Built once on first use; the steps' records of examples handed out last for the whole run.
    static std::array<TutorialRuleItem, Count>& Data();
};

} // namespace zk
