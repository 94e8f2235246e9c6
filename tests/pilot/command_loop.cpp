/*
 * Turns a line of text into one call on the Driver and its outcome into one JSON object. The loop
 * reads a line, hands it to ExecuteCommand, writes the answer and flushes, then goes on until
 * close or the end of input. The words of a line are checked before the driver is called, so a
 * malformed command moves neither the game nor its clock. Problems the driver finds itself come
 * back as text or as an error object and reach the reader in the same form.
 */
#include "command_loop.h"

#include "driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zk::pilot {
namespace {

using json = nlohmann::ordered_json;

// The longest single step: a day of frames; a longer wait is several steps.
constexpr double MaxStepSeconds = 86400.0;

// An error answer has this one key and no other, which is how a reader tells it from a result.
json Error(std::string message) { return json{{"error", std::move(message)}}; }

// The words are views into the given text and must not outlive it. Runs of blanks count as one
// separator, and a blank line gives no words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        // Trailing blanks end the loop with an empty word, which is not kept.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

template <typename T>
bool Parse(std::string_view word, T& value) {
    // The whole word has to be used up, so 12x fails, as does a number too large for T. For an
    // unsigned T a minus sign fails too.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// from_chars reads nan and inf as numbers, and neither may become a duration or a position.
bool ParseFinite(std::string_view word, double& value) { return Parse(word, value) && std::isfinite(value); }

} // namespace

CommandAnswer ExecuteCommand(Driver& driver, std::string_view line) {
    // Input with CRLF line ends leaves the CR on the line; it would otherwise become part of the
    // last word or of the typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto words = Words(line);
    if (words.empty()) return {Error("empty command")};
    const std::string_view command = words[0];
    // What follows the command word and one separator, spaces kept (for type and shot).
    const std::size_t argumentStart = line.find(command) + command.size();
    // One separator is dropped and the rest kept, so two blanks after type put one blank into the
    // text. When the line ends with the command word there is no separator, and substr one past
    // the end would throw.
    const std::string_view rest =
        argumentStart < line.size() ? line.substr(argumentStart + 1) : std::string_view{};

    if (command == "step") {
        double seconds = 0;
        // The count of words is tested first, so words[1] is read only when it exists.
        if (words.size() != 2 || !ParseFinite(words[1], seconds) || seconds < 0 || seconds > MaxStepSeconds)
            return {Error("step wants SECONDS, from 0 to 86400")};
        driver.Step(Seconds(seconds));
        return {json::object()};
    }
    if (command == "look") {
        if (words.size() != 1) return {Error("look takes nothing")};
        return {driver.Look()};
    }
    if (command == "tap") {
        double x = 0;
        double y = 0;
        if (words.size() != 3 || !ParseFinite(words[1], x) || !ParseFinite(words[2], y))
            return {Error("tap wants X Y in pixels")};
        driver.TapAt(static_cast<float>(x), static_cast<float>(y));
        return {json::object()};
    }
    if (command == "back") {
        if (words.size() != 1) return {Error("back takes nothing")};
        driver.Back();
        return {json::object()};
    }
    if (command == "type") {
        if (rest.empty()) return {Error("type wants TEXT")};
        // The driver answers with the problem as text; an empty string means it worked.
        if (auto problem = driver.Type(std::string(rest)); !problem.empty()) return {Error(problem)};
        return {json::object()};
    }
    if (command == "erase") {
        if (words.size() != 1) return {Error("erase takes nothing")};
        if (auto problem = driver.Erase(); !problem.empty()) return {Error(problem)};
        return {json::object()};
    }
    if (command == "shot") {
        if (rest.empty()) return {Error("shot wants FILE")};
        if (auto problem = driver.Shot(std::string(rest)); !problem.empty()) return {Error(problem)};
        return {json::object()};
    }
    if (command == "close") {
        if (words.size() != 1) return {Error("close takes nothing")};
        driver.Close();
        // The flag ends the loop, but after the answer has been written.
        return {json::object(), true};
    }
    if (command == "sequence") {
        int goal = 0;
        int level = 0;
        std::uint64_t seed = 0;
        // This checks the form alone; the ranges of goal and level are the driver's to check, and
        // it answers with its own error object.
        if (words.size() != 4 || !Parse(words[1], goal) || !Parse(words[2], level) || !Parse(words[3], seed))
            return {Error("sequence wants GOAL LEVEL SEED (SEED decimal, unsigned 64-bit)")};
        return {driver.Sequence(goal, level, seed)};
    }
    return {Error("unknown command: " + std::string(command))};
}

int RunCommandLoop(Driver& driver, std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        // Made anew for each line, so after an exception exit is still false and the loop goes on.
        CommandAnswer result;
        try {
            result = ExecuteCommand(driver, line);
        } catch (const std::exception& e) {
            result.answer = Error(e.what());
        }
        // Invalid UTF-8 from the game must not stop the answer: replace it instead of throwing.
        out << result.answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
        if (result.exit) return 0;
    }
    // The end of input is a power cut: nothing is saved.
    return 0;
}

} // namespace zk::pilot
