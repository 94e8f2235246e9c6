#pragma once
// What the game knows of the device it runs on. The window backend, the pilot and tests fill it in.
#include <filesystem>
#include <string>

namespace zk::platform {

struct DeviceInfo {
    std::string languageCode = "en";   // ISO 639-1, lower case
    std::string version = "0.1.0";     // the application's version
    std::filesystem::path dataFolder;  // where the profile is kept
    std::filesystem::path shareFolder; // the resources: pictures, sounds, phrases, fonts
};

class Device {
public:
    static const DeviceInfo& Info();
    static void SetInfo(DeviceInfo info);
};

} // namespace zk::platform
