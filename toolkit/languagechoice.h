#pragma once

#include "toolkit/message.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The choice of the interface's language, in standard C++: what the window, the
// command line and the tutorial decide from the locale and --lang before they
// show anything (language/language.h puts the choice in force in Qt).
namespace quendrel::language {

// The languages the interface speaks: the Italian it was written in, and English
// from the translation catalogue.
enum class Language { Italian, English };

// The value of an environment variable, empty when it is not set.
using EnvironmentLookup = std::function<std::string(std::string_view name)>;
EnvironmentLookup processEnvironment();

// The language a locale name speaks ("en_US.UTF-8", "it", "en_GB@euro"), or
// nothing for a locale that names neither (C, POSIX, de_DE, ...).
std::optional<Language> languageOfLocale(std::string_view locale);

// The system's choice, as the usual order reads it: the first of LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG that is set decides; LANGUAGE may list several
// locales (de:en), the first that names a language wins. A locale that names
// neither keeps the interface the program was made with: Italian.
Language languageOfEnvironment(const EnvironmentLookup& environment);

// The language asked for on the command line ("--lang en", "--lang=it"), which
// overrides the system's, or the system's. `error` says why the option cannot
// be used; the other arguments are not looked at.
struct LanguageChoice {
    Language language = Language::Italian;
    Message error;
};
LanguageChoice chooseLanguage(const EnvironmentLookup& environment, std::span<const std::string> arguments);

// The code of the language, as --lang and the LANGUAGE variable write it: "it", "en".
const char* languageCode(Language language);

} // namespace quendrel::language
