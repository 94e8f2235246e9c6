/*
 * Reads the user's language and data folder from environment variables, with SDL as the second
 * source for the language, and passes link opening and screen sleep straight to SDL.
 * DesktopLanguageCode sends each candidate through LanguageOfLocaleName, so an unusable value such
 * as "C" moves the search on instead of ending it.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>

namespace zk::platform {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

} // namespace

std::optional<std::string> LanguageOfLocaleName(std::string_view name) {
    // Without a separator this is npos and the whole name is taken; "pt-BR" and "pt_BR.UTF-8" both
    // give "pt".
    const auto end = name.find_first_of("_.@-");
    const std::string language = Lower(name.substr(0, end));
    if (language.size() < 2 || language.size() > 3 || language == "c" || language == "posix")
        return std::nullopt;
    for (char c : language)
        if (c < 'a' || c > 'z') return std::nullopt;
    return language;
}

std::string DesktopLanguageCode() {
    // LANGUAGE and LC_ALL override LANG, as every desktop program reads them.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = Variable(name)) {
            std::string_view first(value);
            // LANGUAGE may hold a list in order of preference: "de:en" is cut to "de".
            first = first.substr(0, first.find(':'));
            if (auto language = LanguageOfLocaleName(first)) return *language;
        }
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::optional<std::string> language;
        if (locales[0].language != nullptr) language = LanguageOfLocaleName(locales[0].language);
        // The language has been copied into a string by now, so the list can be freed before
        // returning.
        SDL_free(locales);
        if (language) return *language;
    }
    return "en";
}

std::filesystem::path DesktopDataFolder() {
    if (const char* xdg = Variable("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "zelkorant";
    if (const char* home = Variable("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "zelkorant";
    return {};
}

bool OpenUrlOnDesktop(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void AllowScreenSleep(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

} // namespace zk::platform
