#pragma once
// Analytics events. The default service writes one line to the debug log and sends nothing anywhere.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk::platform {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& data);
};

class Analytics {
public:
    static void CustomEvent(const std::string& name, const std::map<std::string, std::string>& data = {});
    static void SetService(std::shared_ptr<AnalyticsService> service);
    // The names of the events sent since the start.
    static const std::vector<std::string>& Sent();
    static void ClearSent();
};

} // namespace zk::platform
