/*
 * Keeps the process's single device record and passes requests on to the installed services.
 * Requests with a lasting effect are noted in the record first, so callers can read them back
 * whatever the services do.
 */
#include "platform/system/device.h"

#include "platform/scene/engine.h"

namespace zk::platform {
namespace {
struct DeviceState {
    DeviceInfo info;
    // Never null: the do-nothing base class stands in until a backend installs its own, so calls
    // need no check.
    std::shared_ptr<DeviceServices> services = std::make_shared<DeviceServices>();
    std::vector<std::string> links;
    bool quit = false;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
};
DeviceState& Current() {
    static DeviceState state;
    return state;
}
} // namespace

const DeviceInfo& Device::Info() { return Current().info; }
void Device::SetInfo(DeviceInfo info) { Current().info = std::move(info); }

void Device::SetServices(std::shared_ptr<DeviceServices> services) {
    Current().services = services ? std::move(services) : std::make_shared<DeviceServices>();
}

void Device::BeginRun() {
    // The device info, the services and the sleep setting carry over into the new run.
    Current().links.clear();
    Current().quit = false;
}

bool Device::OpenUrl(const std::string& url) {
    // Recorded before the attempt, so Links() also holds links that could not be opened.
    Current().links.push_back(url);
    return Current().services->OpenUrl(url);
}
const std::vector<std::string>& Device::Links() { return Current().links; }

void Device::Quit() {
    Current().quit = true;
    Current().services->Quit();
}
bool Device::QuitRequested() { return Current().quit; }
void Device::ClearRecords() {
    Current().links.clear();
    Current().quit = false;
}

void Device::SetSleepTimeout(SleepTimeout timeout) {
    Current().sleep = timeout;
    Current().services->SetSleepTimeout(timeout);
}
SleepTimeout Device::CurrentSleepTimeout() { return Current().sleep; }

int Device::ScreenWidth() {
    // The engine's window size wins once an engine exists; before that the services answer, with 0
    // by default.
    return Engine::Exists() ? Engine::Current().WindowWidth() : Current().services->ScreenWidth();
}
int Device::ScreenHeight() {
    return Engine::Exists() ? Engine::Current().WindowHeight() : Current().services->ScreenHeight();
}

std::string Device::EscapeUrl(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // char may be signed, and a negative value would break the shift and the table index
        // below.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // High four bits first: the UTF-8 letter é, bytes C3 A9, becomes %C3%A9.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace zk::platform
