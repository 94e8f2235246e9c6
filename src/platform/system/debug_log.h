#pragma once
// The debug log: diagnostic lines for developers, never shown to the player.
// A failure is a line that the frame loop caught or something it could not find (a resource, a
// phrase, an animator state or parameter, an object a clip moves, a control a screen binds by name);
// tests and the pilot treat any failure as a fault.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::platform {

class DebugLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Line(std::string_view line);
    static void Failure(std::string_view line);

    // Every failure since the start (or since the last Clear).
    static const std::vector<std::string>& Failures();
    static void ClearFailures();

    // Where lines go; standard error by default.
    static void SetSink(Sink sink);
};

} // namespace zk::platform
