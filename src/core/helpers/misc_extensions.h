#pragma once
// The last elements of a sequence.
#include <algorithm>
#include <iterator>
#include <vector>

namespace zk {

class MiscExtensions {
public:
    // The last n elements in their order; all of them when n is at least the count, none when n <= 0.
    template <typename Sequence>
    static auto TakeLast(const Sequence& sequence, long n) {
        using T = typename Sequence::value_type;
        const long count = static_cast<long>(std::size(sequence));
        const long skip = std::max(0L, count - std::max(0L, n));
        std::vector<T> last;
        auto it = std::begin(sequence);
        std::advance(it, skip);
        last.assign(it, std::end(sequence));
        return last;
    }
};

} // namespace zk
