#pragma once
// The phrase package: one flat JSON file a language in the share folder, locales/en.json and
// locales/ru.json, each an object of phrase name -> text.
//   Localization::SetLanguage("Russian");
//   Localization::Get("Menu_Play")          -> "Играть", or nothing (and a logged failure)
//   Localization::Format("Score_N", {"42"}) -> the phrase with {0} replaced by "42"
// Arguments are only ever text: braces or percent signs inside an argument are copied as they are.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/signal.h"

namespace zk::platform {

class Localization {
public:
    // "Russian" or "English" (another name is a failure and changes nothing). Loads the language's
    // file when first needed and notifies OnLocalizationChanged when the language changes.
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    static std::optional<std::string> Get(std::string_view phrase);
    // Like Get, without the failure: for callers that have a fallback.
    static std::optional<std::string> Find(std::string_view phrase);
    static bool Has(std::string_view phrase);
    // The phrase with {0}, {1} ... replaced by the arguments; a missing phrase gives nothing.
    static std::optional<std::string> Format(std::string_view phrase, const std::vector<std::string>& args);
    // Replaces {N} in a pattern; {N} beyond the arguments and other braces stay as they are.
    static std::string Substitute(std::string_view pattern, const std::vector<std::string>& args);

    static Signal<>& OnLocalizationChanged();

    // For tests: phrases of a language given directly instead of from its file.
    static void SetPhrases(std::string_view language,
                           std::map<std::string, std::string, std::less<>> phrases);
    // Forgets loaded files (they are read again when needed).
    static void Reset();
};

} // namespace zk::platform
