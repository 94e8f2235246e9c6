#pragma once
// What the desktop tells the game about itself: its language, where data belongs, links and screen sleep.
// No SDL types appear here, so the game's start-up code can include it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zk::platform {

// The ISO 639-1 code of the user's first preferred language ("en" when nothing says otherwise).
std::string DesktopLanguageCode();
// The language part of a POSIX locale name such as "ru_RU.UTF-8"; nothing for "", "C" or "POSIX".
std::optional<std::string> LanguageOfLocaleName(std::string_view localeName);

// $XDG_DATA_HOME/zelkorant, else ~/.local/share/zelkorant; empty when neither variable is set.
std::filesystem::path DesktopDataFolder();

// Hands the link to the desktop's opener; false when there is none.
bool OpenUrlOnDesktop(const std::string& url);
// Whether the screen may dim and lock while the game runs.
void AllowScreenSleep(bool allowed);

} // namespace zk::platform
