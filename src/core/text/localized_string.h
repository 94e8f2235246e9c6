#pragma once
// Texts built in code carry both languages and resolve to the current one when shown.
#include <initializer_list>
#include <map>
#include <string>

namespace zk {

enum class Locale { Default = -1, Russian = 0, English = 1 };

struct LocalizedPhrase {
    Locale Language = Locale::Default;
    std::string Value;
};

class LocalizedString {
public:
    LocalizedString() = default;
    // Phrases in list order; a language given twice throws std::invalid_argument.
    LocalizedString(std::initializer_list<LocalizedPhrase> phrases);
    // The usual form: Russian first, English second.
    LocalizedString(std::string russian, std::string english);

    // Default resolves to the profile's language, and that, while still Default, to the device's.
    const std::string& GetValue(Locale locale = Locale::Default) const;
    std::string ToString() const { return GetValue(Locale::Default); }

private:
    std::map<Locale, std::string> lang;
};

// Where LocalizedString learns the language that Default stands for. The profile installs itself here;
// until then the device's language decides.
class CurrentLocale {
public:
    using Source = Locale (*)();
    static Locale Resolve();
    static void SetSource(Source source);
};

} // namespace zk
