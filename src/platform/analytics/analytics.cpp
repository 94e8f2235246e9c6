/*
 * Records each custom event's name in one shared list, then hands the event to a replaceable
 * service, which by default writes a debug log line.
 */
#include "platform/analytics/analytics.h"

#include "platform/system/debug_log.h"

namespace zk::platform {
namespace {
struct AnalyticsState {
    std::shared_ptr<AnalyticsService> service = std::make_shared<AnalyticsService>();
    std::vector<std::string> sent;
};
AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}
} // namespace

void AnalyticsService::CustomEvent(const std::string& name, const std::map<std::string, std::string>& data) {
    std::string line = "analytics: ";
    line += name;
    // The map iterates in key order: "buy" with b=2, a=1 gives "analytics: buy a=1 b=2".
    for (const auto& [key, value] : data) {
        line += ' ';
        line += key;
        line += '=';
        line += value;
    }
    DebugLog::Line(line);
}

void Analytics::CustomEvent(const std::string& name, const std::map<std::string, std::string>& data) {
    State().sent.push_back(name);
    State().service->CustomEvent(name, data);
}

void Analytics::SetService(std::shared_ptr<AnalyticsService> service) {
    // Null restores the logging default, so CustomEvent can dereference the pointer unchecked.
    State().service = service ? std::move(service) : std::make_shared<AnalyticsService>();
}

// The reference is live: later events and ClearSent change what the holder sees.
const std::vector<std::string>& Analytics::Sent() { return State().sent; }
void Analytics::ClearSent() { State().sent.clear(); }

} // namespace zk::platform
