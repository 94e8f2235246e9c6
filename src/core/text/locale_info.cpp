/*
 * Maps a device language or the player's choice to one of the two text languages.
 */
#include "core/text/locale_info.h"

#include "platform/system/device.h"

#include <algorithm>

namespace zk {

bool LocaleInfo::IsInternanional() {
    return OfDevice(platform::Device::Info().languageCode) == Locale::English;
}

Locale LocaleInfo::OfDevice(std::string_view languageCode) {
    // Compares the whole code exactly, so "RU" or "ru-RU" gives English, as does an empty code.
    return std::find(ruRu.begin(), ruRu.end(), languageCode) == ruRu.end() ? Locale::English
                                                                           : Locale::Russian;
}

Locale LocaleInfo::Get() { return CurrentLocale::Resolve(); }

std::string_view LocaleInfo::Name(Locale locale) { return locale == Locale::Russian ? "Russian" : "English"; }

} // namespace zk
