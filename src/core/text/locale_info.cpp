#include "core/text/locale_info.h"

#include "platform/system/device.h"

#include <algorithm>

namespace zk {

bool LocaleInfo::IsInternanional() {
    const std::string& code = platform::Device::Info().languageCode;
    return std::find(ruRu.begin(), ruRu.end(), code) == ruRu.end();
}

Locale LocaleInfo::Get() { return CurrentLocale::Resolve(); }

std::string_view LocaleInfo::Name(Locale locale) { return locale == Locale::Russian ? "Russian" : "English"; }

} // namespace zk
