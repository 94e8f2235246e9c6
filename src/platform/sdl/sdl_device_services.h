#pragma once
// The desktop's answers to what the game asks of its device: links, quitting, screen sleep, screen size.
#include <functional>

#include "platform/system/device.h"

namespace zk::platform {

class SdlDeviceServices final : public DeviceServices {
public:
    // openLinks false: links are only recorded (the pilot, tests). onQuit runs when the game quits itself.
    SdlDeviceServices(bool openLinks, std::function<void()> onQuit);

    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    void SetSleepTimeout(SleepTimeout timeout) override;
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void SetScreenSize(int widthPixels, int heightPixels);

private:
    bool openLinks;
    std::function<void()> onQuit;
    int width = 0, height = 0;
};

} // namespace zk::platform
