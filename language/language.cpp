#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quendrel::language {

EnvironmentLookup processEnvironment() {
    return [](std::string_view name) {
        const char* value = std::getenv(std::string(name).c_str());
        return value == nullptr ? std::string() : std::string(value);
    };
}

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
        return Language::Italian;
    }
    return Language::Italian;
}

namespace {

// --lang takes the bare codes only.
std::optional<Language> languageOfCode(std::string_view code) {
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
            code = arguments[++i];
        } else if (argument.substr(0, kOption.size() + 1) == "--lang=") {
            code = argument.substr(kOption.size() + 1);
        } else {
            continue;
        }
        const std::optional<Language> language = languageOfCode(code);
        if (!language) {
            choice.error = Message(MessageKind::UnknownLanguage, {std::string(code)});
            return choice;
        }
        choice.language = *language; // the last one given counts
    }
    return choice;
}

const char* languageCode(Language language) { return language == Language::English ? "en" : "it"; }

namespace {
std::vector<std::unique_ptr<QTranslator>> installed;
const QTranslator* programCatalogue = nullptr;
} // namespace

bool installLanguage(Language language, std::string_view catalogue) {
    programCatalogue = nullptr;
    for (const std::unique_ptr<QTranslator>& translator : installed) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed.clear();

    const QLocale locale(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                       : QLocale(QLocale::Italian, QLocale::Italy));
    QLocale::setDefault(locale);
    bool complete = true;
    const auto install = [&complete](const QString& file, const QString& folder) -> const QTranslator* {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get())) {
            complete = false;
            return nullptr;
        }
        installed.push_back(std::move(translator));
        return installed.back().get();
    };
    if (language == Language::English) {
        // Qt's own texts are English already: only the program's need a catalogue.
        programCatalogue = install(QString::fromUtf8(catalogue.data(), static_cast<qsizetype>(catalogue.size())) +
                                       QStringLiteral("_en.qm"),
                                   QStringLiteral(":/translations"));
    } else {
        install(QStringLiteral("qtbase_it.qm"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return complete;
}

const QTranslator* installedCatalogue() { return programCatalogue; }

} // namespace quendrel::language
