// Every rule's examples, printed and read back by a parser of this test's own: the sum holds, stays
// within the rule's bound, and exactly one of four distinct options makes it true.
#include "arithmetic/rules/rule_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zk;

namespace {

// Reads "( 9 - 6 ) - 2 = X" and the like: whole numbers, + - * / with the usual precedence, brackets,
// and one unknown (X or ?) that takes the given value. Division must be exact.
class ExpressionReader {
public:
    ExpressionReader(const std::string& text, std::int64_t unknownValue) : unknown(unknownValue) {
        std::istringstream in(text);
        for (std::string t; in >> t;)
            tokens.push_back(t);
    }

    // Both sides of the equals sign, or nothing when the text does not parse or a division is not exact.
    std::optional<std::pair<std::int64_t, std::int64_t>> Sides() {
        auto left = Sum();
        if (!left || !Take("=")) return std::nullopt;
        auto right = Sum();
        if (!right || pos != tokens.size()) return std::nullopt;
        return std::pair{*left, *right};
    }

private:
    bool Take(const std::string& t) {
        if (pos < tokens.size() && tokens[pos] == t) {
            ++pos;
            return true;
        }
        return false;
    }
    std::optional<std::int64_t> Sum() {
        auto v = Product();
        while (v) {
            if (Take("+")) {
                auto r = Product();
                if (!r) return std::nullopt;
                *v += *r;
            } else if (Take("-")) {
                auto r = Product();
                if (!r) return std::nullopt;
                *v -= *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<std::int64_t> Product() {
        auto v = Primary();
        while (v) {
            if (Take("*")) {
                auto r = Primary();
                if (!r) return std::nullopt;
                *v *= *r;
            } else if (Take("/")) {
                auto r = Primary();
                if (!r || *r == 0 || *v % *r != 0) return std::nullopt;
                *v /= *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<std::int64_t> Primary() {
        if (Take("(")) {
            auto v = Sum();
            if (!v || !Take(")")) return std::nullopt;
            return v;
        }
        if (Take("X") || Take("?")) return unknown;
        if (pos >= tokens.size()) return std::nullopt;
        const std::string& t = tokens[pos];
        if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        ++pos;
        return std::stoll(t);
    }

    std::vector<std::string> tokens;
    std::size_t pos = 0;
    std::int64_t unknown;
};

bool Fits(const std::string& text, std::int64_t option) {
    auto sides = ExpressionReader(text, option).Sides();
    return sides && sides->first == sides->second;
}

// Checks one example; returns a description of the first fault, or an empty string.
std::string Fault(const ExampleRuleMath& rule, const ExampleResult& e) {
    const std::string text = e.ToString(false, "*", "/");
    if (e.Result < 0 || e.Result > rule.Result()) return "result out of bound: " + text;
    const std::int32_t options[4] = {e.AnswerA, e.AnswerB, e.AnswerC, e.AnswerD};
    if (std::set<std::int32_t>(options, options + 4).size() != 4) return "options not distinct: " + text;
    int fitting = 0, fitIndex = -1;
    for (int i = 0; i < 4; ++i) {
        if (Fits(text, options[i])) {
            ++fitting;
            fitIndex = i;
        }
    }
    if (fitting != 1) return "options fitting: " + std::to_string(fitting) + " in " + text;
    if (fitIndex != e.CorrectAnswerIndex) return "wrong correct index: " + text;
    // The shown sum, with the right answer in place, is true.
    const bool equation = e.ResultType == ExampleResultType::Equation;
    if (equation != (text.find('X') != std::string::npos)) return "unknown missing: " + text;
    if (equation != (e.QuestionAnswerIndex >= 0)) return "hidden member: " + text;
    if ((e.ResultType == ExampleResultType::Brackets) != (text.find('(') != std::string::npos))
        return "brackets: " + text;
    return {};
}

void CheckRule(int row) {
    auto& rule = RuleData::Data()[static_cast<std::size_t>(row)];
    int faults = 0;
    auto check = [&](const ExampleResult& e, const char* how) {
        const std::string fault = Fault(rule, e);
        if (!fault.empty() && ++faults <= 3) ADD_FAILURE() << "row " << row << " (" << how << "): " << fault;
    };
    for (int i = 0; i < 200; ++i)
        check(rule.CreateExample(true), "platform");
    std::uint64_t seed = 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(row);
    for (int i = 0; i < 200; ++i) {
        const ExampleResult e = rule.CreateNetworkExample(seed);
        check(e, "seeded");
        seed = e.Seed;
    }
}

} // namespace

TEST(ExampleText, EveryRuleGivesTrueSumsWithOneFittingOption) {
    for (int row = 0; row < RuleData::Count; ++row)
        CheckRule(row);
}

TEST(ExampleText, ReaderRejectsWhatIsFalse) {
    EXPECT_TRUE(Fits("( 9 - 6 ) - 2 =  ? ", 1));
    EXPECT_TRUE(Fits("9 - ( 6 - 2 ) =  ? ", 5));
    EXPECT_TRUE(Fits("2 + 3 * 4 = X", 14));
    EXPECT_FALSE(Fits("2 + 3 * 4 = X", 20));
    EXPECT_FALSE(Fits("7 / 2 = X", 3)); // not exact
    EXPECT_FALSE(Fits("( 1 + 2 = 3", 0));
}
