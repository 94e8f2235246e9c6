#pragma once
// What the game knows of the device it runs on, and what it may ask of it. The window backend, the pilot
// and tests fill it in.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk::platform {

struct DeviceInfo {
    std::string languageCode = "en";   // ISO 639-1, lower case
    std::string version = "0.1.0";     // the application's version
    std::filesystem::path dataFolder;  // where the profile is kept
    std::filesystem::path shareFolder; // the resources: pictures, sounds, phrases, fonts
};

// Screen sleep time-outs: never sleep, or the system's own setting.
enum class SleepTimeout { NeverSleep, SystemSetting };

// The services a backend provides. The defaults do nothing (and open no link).
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // False when the device has nothing to open it with.
    virtual bool OpenUrl(const std::string&) { return false; }
    // Ends the run after the current frame.
    virtual void Quit() {}
    virtual void SetSleepTimeout(SleepTimeout) {}
    // Screen size in pixels.
    virtual int ScreenWidth() const { return 0; }
    virtual int ScreenHeight() const { return 0; }
};

class Device {
public:
    static const DeviceInfo& Info();
    static void SetInfo(DeviceInfo info);

    static void SetServices(std::shared_ptr<DeviceServices> services);
    // Begins a new run of the game in this process: no links opened yet, no quit requested.
    static void BeginRun();

    // Opens the link through the services and records it (Links()); false when it could not be opened.
    static bool OpenUrl(const std::string& url);
    static const std::vector<std::string>& Links();
    static void Quit();
    static bool QuitRequested();
    // Forgets the links opened and a quit request (a new game in the same process).
    static void ClearRecords();
    static void SetSleepTimeout(SleepTimeout timeout);
    static SleepTimeout CurrentSleepTimeout();
    // The window's size in pixels (the engine keeps it).
    static int ScreenWidth();
    static int ScreenHeight();

    // Percent-encodes text for a link (a query value or a mail's subject and body): every byte except
    // ASCII letters, digits and "-_.~" becomes %XX (a space is %20, so it reads well in mail too).
    static std::string EscapeUrl(std::string_view text);
};

} // namespace zk::platform
