/*
 * Carries out the game's device requests on the desktop; one flag decides whether links and screen
 * sleep reach the system.
 */
#include "platform/sdl/sdl_device_services.h"

#include "platform/sdl/desktop_services.h"
#include "platform/system/debug_log.h"

namespace zk::platform {

SdlDeviceServices::SdlDeviceServices(bool open, std::function<void()> quit)
    : openLinks(open), onQuit(std::move(quit)) {}

bool SdlDeviceServices::OpenUrl(const std::string& url) {
    // True, so the caller carries on as if the link had opened.
    if (!openLinks) return true;
    if (OpenUrlOnDesktop(url)) return true;
    DebugLog::Line("no program to open the link with: " + url);
    return false;
}

void SdlDeviceServices::Quit() {
    // Calling an empty std::function would throw.
    if (onQuit) onQuit();
}

void SdlDeviceServices::SetSleepTimeout(SleepTimeout timeout) {
    // Any timeout other than SystemSetting passes false.
    if (openLinks) AllowScreenSleep(timeout == SleepTimeout::SystemSetting);
}

void SdlDeviceServices::SetScreenSize(int widthPixels, int heightPixels) {
    width = widthPixels;
    height = heightPixels;
}

} // namespace zk::platform
