/*
 * Looks up phrases in the current language and fills their numbered places. Format goes through
 * Get and Find to PhrasesOf, which reads a language's file on first use and keeps the table. A
 * language change only switches the name and notifies; the next lookup loads the file.
 */
#include "platform/localization/localization.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system/debug_log.h"
#include "platform/system/device.h"

namespace zk::platform {
namespace {
using Phrases = std::map<std::string, std::string, std::less<>>;

struct LocalizationState {
    std::string language = "English";
    std::map<std::string, Phrases, std::less<>> loaded;
    Signal<> changed;
};
LocalizationState& State() {
    static LocalizationState state;
    return state;
}

const char* FileCode(std::string_view language) { return language == "Russian" ? "ru" : "en"; }

// The reference points into the map, where adding other languages does not move it, but Reset
// destroys it.
const Phrases& PhrasesOf(const std::string& language) {
    auto& s = State();
    if (auto it = s.loaded.find(language); it != s.loaded.end()) return it->second;
    Phrases phrases;
    const auto file = Device::Info().shareFolder / "locales" / (std::string(FileCode(language)) + ".json");
    std::ifstream in(file);
    if (!in) {
        DebugLog::Failure("no phrase file " + file.filename().string());
    } else {
        try {
            const auto json = nlohmann::json::parse(in);
            for (const auto& [name, value] : json.items())
                if (value.is_string()) phrases.emplace(name, value.get<std::string>());
        } catch (const std::exception& e) {
            DebugLog::Failure("phrase file " + file.filename().string() + " unreadable: " + e.what());
        }
    }
    // An unreadable or absent file is stored as an empty table, so its failure is logged once and
    // the file is not tried again until Reset.
    return s.loaded.emplace(language, std::move(phrases)).first->second;
}
} // namespace

void Localization::SetLanguage(std::string_view language) {
    if (language != "Russian" && language != "English") {
        DebugLog::Failure("no language \"" + std::string(language) + "\"");
        return;
    }
    auto& s = State();
    if (s.language == language) return;
    s.language = std::string(language);
    // The new name is already stored, so listeners that look up phrases from here get the new
    // language.
    s.changed.Invoke();
}

const std::string& Localization::Language() { return State().language; }

std::optional<std::string> Localization::Find(std::string_view phrase) {
    const auto& phrases = PhrasesOf(State().language);
    if (auto it = phrases.find(phrase); it != phrases.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> Localization::Get(std::string_view phrase) {
    auto found = Find(phrase);
    if (!found) DebugLog::Failure("no phrase \"" + std::string(phrase) + "\" in " + State().language);
    return found;
}

bool Localization::Has(std::string_view phrase) { return Find(phrase).has_value(); }

std::string Localization::Substitute(std::string_view pattern, const std::vector<std::string>& args) {
    // One pass over the pattern only, so an argument's own braces are never read as a place.
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // Reads at most three digits, which keeps the index small: in "{1234}" it stops at the
            // 4, finds no closing brace and the text is copied as it is.
            while (j < pattern.size() && j - i <= 3 && pattern[j] >= '0' && pattern[j] <= '9')
                index = index * 10 + static_cast<std::size_t>(pattern[j++] - '0');
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                // Moves to the closing brace, which the loop's own step then passes. When the test
                // fails only the opening brace is copied and scanning goes on right after it, so
                // "{{0}" with the argument "a" gives "{a".
                i = j;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::optional<std::string> Localization::Format(std::string_view phrase,
                                                const std::vector<std::string>& args) {
    auto pattern = Get(phrase);
    if (!pattern) return std::nullopt;
    return Substitute(*pattern, args);
}

Signal<>& Localization::OnLocalizationChanged() { return State().changed; }

void Localization::SetPhrases(std::string_view language, Phrases phrases) {
    // Replaces the language's whole table without notifying listeners.
    State().loaded[std::string(language)] = std::move(phrases);
}

void Localization::Reset() { State().loaded.clear(); }

} // namespace zk::platform
