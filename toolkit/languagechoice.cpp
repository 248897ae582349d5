/*
 * Picks the interface language: the environment gives a starting choice, then --lang on the
 * command line replaces it. The environment is reached through a lookup function, so a caller can
 * hand in its own instead of processEnvironment. Both routes end in languageOfLocale, which is the
 * one place where a name becomes a Language.
 */
#include "toolkit/languagechoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quendrel::language {

EnvironmentLookup processEnvironment() {
    return [](std::string_view name) {
        const char* value = std::getenv(std::string(name).c_str());
        return value == nullptr ? std::string() : std::string(value);
    };
}

// "en_US.UTF-8" is cut to "en"; a name with no separator is taken whole, and an empty one gives
// nothing.
std::optional<Language> languageOfLocale(std::string_view locale) {
    // The language is what comes before the territory, the codeset and the modifier.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    std::string lower(language);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "it") {
        return Language::Italian;
    }
    if (lower == "en") {
        return Language::English;
    }
    return std::nullopt;
}

Language languageOfEnvironment(const EnvironmentLookup& environment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(name);
        if (value.empty()) {
            continue;
        }
        std::string_view rest = value;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const std::optional<Language> language = languageOfLocale(rest.substr(0, colon))) {
                return *language;
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        // The first variable that is set ends the search even when it names neither language:
        // LANGUAGE=de gives Italian although LANG=en follows.
        return Language::Italian;
    }
    return Language::Italian;
}

namespace {

// --lang takes the bare codes only.
std::optional<Language> languageOfCode(std::string_view code) {
    // The exact comparison comes first because languageOfLocale alone would also take "EN" or
    // "en_US".
    return code == "it" || code == "en" ? languageOfLocale(code) : std::nullopt;
}

} // namespace

LanguageChoice chooseLanguage(const EnvironmentLookup& environment, std::span<const std::string> arguments) {
    LanguageChoice choice{languageOfEnvironment(environment), {}};
    constexpr std::string_view kOption = "--lang";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::string_view code;
        if (argument == kOption) {
            if (i + 1 == arguments.size()) {
                choice.error = Message(MessageKind::LanguageNeedsValue);
                return choice;
            }
            // Stepping i consumes the value, so "--lang --lang" reports the second word as an
            // unknown language.
            code = arguments[++i];
        } else if (argument.substr(0, kOption.size() + 1) == "--lang=") {
            code = argument.substr(kOption.size() + 1);
        } else {
            continue;
        }
        const std::optional<Language> language = languageOfCode(code);
        if (!language) {
            // The language found so far stays in the choice beside the error.
            choice.error = Message(MessageKind::UnknownLanguage, {std::string(code)});
            return choice;
        }
        choice.language = *language; // the last one given counts
    }
    return choice;
}

const char* languageCode(Language language) { return language == Language::English ? "en" : "it"; }

} // namespace quendrel::language
