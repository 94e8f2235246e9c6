/*
 * Stores one text a language and picks one when asked; Default goes through
 * CurrentLocale::Resolve, which asks the installed source and then the device, so it never yields
 * Default itself.
 */
#include "core/text/localized_string.h"

#include "core/text/locale_info.h"

#include <stdexcept>

namespace zk {
namespace {
CurrentLocale::Source source = nullptr;

Locale FromDevice() { return LocaleInfo::IsInternanional() ? Locale::English : Locale::Russian; }
} // namespace

LocalizedString::LocalizedString(std::initializer_list<LocalizedPhrase> phrases) {
    for (const auto& p : phrases) {
        // emplace keeps the first entry and reports false for a language already there.
        if (!lang.emplace(p.Language, p.Value).second) {
            throw std::invalid_argument("a language is given twice: " + p.Value);
        }
    }
}

LocalizedString::LocalizedString(std::string russian, std::string english)
    : LocalizedString({{Locale::Russian, std::move(russian)}, {Locale::English, std::move(english)}}) {}

const std::string& LocalizedString::GetValue(Locale locale) const {
    // Static, because a reference to it is returned; a missing language gives this empty text, not
    // the other language's.
    static const std::string empty;
    if (locale == Locale::Default) locale = CurrentLocale::Resolve();
    const auto it = lang.find(locale);
    return it == lang.end() ? empty : it->second;
}

Locale CurrentLocale::Resolve() {
    const Locale chosen = source ? source() : Locale::Default;
    return chosen == Locale::Default ? FromDevice() : chosen;
}

void CurrentLocale::SetSource(Source s) { source = s; }

} // namespace zk
