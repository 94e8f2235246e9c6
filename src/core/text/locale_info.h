#pragma once
// Which text language the game speaks: the player's choice, else the device's.
#include "core/text/localized_string.h"

#include <array>
#include <functional>
#include <string_view>

namespace zk {

class LocaleInfo {
public:
    // Device languages (ISO 639-1) that get Russian texts: Russian, Belarusian, Estonian, Latvian,
    // Lithuanian, Ukrainian.
    static constexpr std::array<std::string_view, 6> ruRu{"ru", "be", "et", "lv", "lt", "uk"};

    // False when the device speaks one of ruRu.
    static bool IsInternanional();
    // The text language of a device language (ISO 639-1): Russian for one of ruRu, else English.
    static Locale OfDevice(std::string_view languageCode);
    // The profile's language; while that is Default, the device's.
    static Locale Get();
    // The localization's name of a language: "Russian" for Russian, "English" for anything else.
    static std::string_view Name(Locale locale);

    using SetLanguage = std::function<void(std::string_view languageName)>;
    static void Set(Locale locale, const SetLanguage& setLanguage) { setLanguage(Name(locale)); }
    static void Default(const SetLanguage& setLanguage) { Set(Get(), setLanguage); }
};

} // namespace zk
