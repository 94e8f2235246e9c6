#pragma once
// The pilot's protocol: one command a line in, one line of JSON out.
#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zk::pilot {

class Driver;

struct CommandAnswer {
    nlohmann::ordered_json answer;
    bool exit = false; // the command ends the process (close)
};

CommandAnswer ExecuteCommand(Driver& driver, std::string_view line);

// Reads commands until the end of input or close; returns the process's exit code.
int RunCommandLoop(Driver& driver, std::istream& in, std::ostream& out);

} // namespace zk::pilot
