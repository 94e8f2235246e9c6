#pragma once
// Reads a sum as the play screens show it, for tests that answer by taps.
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zk::testing {

// The value of a shown sum with X (if any) standing for x: the glyphs of every sign style, brackets,
// and the usual order of operations with whole-number division. Nothing when it does not divide evenly.
class SumReader {
public:
    explicit SumReader(const std::string& text) {
        std::istringstream in(text);
        for (std::string word; in >> word;)
            tokens.push_back(word);
    }
    // Whether x makes the sum true (X hidden) or x is its result (asked with "?").
    bool Holds(long x) const {
        const auto eq = std::find(tokens.begin(), tokens.end(), "=");
        if (eq == tokens.end()) return false;
        const std::vector<std::string> left(tokens.begin(), eq), right(eq + 1, tokens.end());
        const auto lhs = Evaluate(left, x);
        if (right.size() == 1 && right[0] == "?") return lhs && *lhs == x;
        const auto rhs = Evaluate(right, x);
        return lhs && rhs && *lhs == *rhs;
    }

private:
    static bool IsMul(const std::string& t) { return t == "\u2219" || t == "\u00D7" || t == "*"; }
    static bool IsDiv(const std::string& t) { return t == ":" || t == "\u00F7" || t == "/"; }

    static std::optional<long> Evaluate(const std::vector<std::string>& t, long x) {
        std::size_t at = 0;
        auto value = Sum(t, at, x);
        return at == t.size() ? value : std::nullopt;
    }
    static std::optional<long> Sum(const std::vector<std::string>& t, std::size_t& at, long x) {
        auto value = Product(t, at, x);
        while (value && at < t.size() && (t[at] == "+" || t[at] == "-")) {
            const bool plus = t[at++] == "+";
            const auto next = Product(t, at, x);
            if (!next) return std::nullopt;
            *value = plus ? *value + *next : *value - *next;
        }
        return value;
    }
    static std::optional<long> Product(const std::vector<std::string>& t, std::size_t& at, long x) {
        auto value = Operand(t, at, x);
        while (value && at < t.size() && (IsMul(t[at]) || IsDiv(t[at]))) {
            const bool mul = IsMul(t[at++]);
            const auto next = Operand(t, at, x);
            if (!next || (!mul && (*next == 0 || *value % *next != 0))) return std::nullopt;
            *value = mul ? *value * *next : *value / *next;
        }
        return value;
    }
    static std::optional<long> Operand(const std::vector<std::string>& t, std::size_t& at, long x) {
        if (at >= t.size()) return std::nullopt;
        if (t[at] == "(") {
            ++at;
            auto value = Sum(t, at, x);
            if (at >= t.size() || t[at] != ")") return std::nullopt;
            ++at;
            return value;
        }
        if (t[at] == "X") return ++at, x;
        try {
            std::size_t used = 0;
            const long v = std::stol(t[at], &used);
            if (used != t[at].size()) return std::nullopt;
            ++at;
            return v;
        } catch (...) {
            return std::nullopt;
        }
    }
    std::vector<std::string> tokens;
};

} // namespace zk::testing
