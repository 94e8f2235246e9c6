#include "tutorial/rule_tutorial_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/system/platform_random.h"

namespace zk {

TutorialRuleItem::TutorialRuleItem(int index, std::vector<TutorialDataItem> items)
    : Index(index), Items(std::move(items)) {}

const TutorialDataItem& TutorialRuleItem::Next() {
    if (Items.empty()) throw std::out_of_range("a tutorial step without examples");
    // A new pass keeps the example handed out last, so that it cannot come again at once; a step of
    // one example has nothing else to give.
    if (used.size() >= Items.size())
        used = Items.size() > 1 ? std::vector<int>{used.back()} : std::vector<int>{};

    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        if (std::find(used.begin(), used.end(), i) == used.end()) candidates.push_back(i);
    }

    int taken = candidates.front();
    if (candidates.size() > 1) {
        auto random = platform::PlatformRandom::FromClock();
        taken = candidates[static_cast<std::size_t>(random.Next(static_cast<int>(candidates.size())))];
    }
    used.push_back(taken);
    return Items[static_cast<std::size_t>(taken)];
}

} // namespace zk
