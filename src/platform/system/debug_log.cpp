/*
 * Sends diagnostic lines to a replaceable sink and keeps failures in a list as well. Both live in
 * function-local statics, so they're built at first use.
 */
#include "platform/system/debug_log.h"

#include <cstdio>

namespace zk::platform {
namespace {
DebugLog::Sink& CurrentSink() {
    static DebugLog::Sink sink = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    };
    return sink;
}
std::vector<std::string>& FailureList() {
    static std::vector<std::string> failures;
    return failures;
}
} // namespace

void DebugLog::Line(std::string_view line) {
    // An empty sink silences the output.
    if (CurrentSink()) CurrentSink()(line);
}

void DebugLog::Failure(std::string_view line) {
    // Recorded before it is written, without the prefix, so the list grows even when the sink is
    // empty.
    FailureList().emplace_back(line);
    Line(std::string("failure: ").append(line));
}

const std::vector<std::string>& DebugLog::Failures() { return FailureList(); }
void DebugLog::ClearFailures() { FailureList().clear(); }
void DebugLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

} // namespace zk::platform
